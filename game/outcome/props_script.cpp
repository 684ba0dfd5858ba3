/*
 * Keeps the number on a booster button in step with the balls owned. At start the saved count is
 * copied into Commondata, and from then on each frame writes that shared value to the label, so
 * other code changes the badge by changing Commondata. The object's name decides which count is
 * used.
 */
#include "game/outcome/props_script.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "game/core/commondata.h"
#include "game/progress/game_data_manager.h"

namespace outcome {

using core::Commondata;

void Propsscript::start() {
  textNumber = gameObject().getBehaviour<engine::Label>();
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data == nullptr) return;
  const std::string& name = gameObject().name();
  if (name == "Image_clour") Commondata.current_clourbull_num = data->getNumClourBull();
  if (name == "Image_clean") Commondata.current_cleanbull_num = data->getNumCleanBull();
}

// Both counts are raised to at least 0 before the label is looked at, so even a badge without a
// label turns a shared -1 into 0.
void Propsscript::update() {
  Commondata.current_clourbull_num = std::max(Commondata.current_clourbull_num, 0);
  Commondata.current_cleanbull_num = std::max(Commondata.current_cleanbull_num, 0);
  engine::Label* label = textNumber.get();
  if (label == nullptr) return;
  const std::string& name = gameObject().name();
  if (name == "Image_clour") label->text = std::to_string(Commondata.current_clourbull_num);
  else if (name == "Image_clean") label->text = std::to_string(Commondata.current_cleanbull_num);
}

}  // namespace outcome
