/*
 * Hands out windows that the desk owns for its whole life, each reporting its client size as the
 * screen.
 */
#include "cards/headless_card_desk.h"

namespace kenmo {

CardScreenPlacement HeadlessCardWindow::placement() const {
  CardScreenPlacement p;
  p.screen = client_;
  return p;
}

CardWindow* HeadlessCardDesk::createCardWindow(Card&, const CardWindowPlacement&) {
  windows_.push_back(std::make_unique<HeadlessCardWindow>(client_));
  return windows_.back().get();
}

}  // namespace kenmo
