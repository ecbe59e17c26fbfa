/*
 * Raises a card for a drag and later restores it: the constructor records the resting state, then
 * changes it, and PutBack writes the record back.
 */
#include "ui/popups/weapons/lifted_card.h"

#include "ui/screen/screen_layers.h"

namespace cindervale::ui {

LiftedCard::LiftedCard(CanvasRect& card)
    : _card(card),
      _group(card.GetNode().GetOrAdd<FadeGroup>()),
      _layer(card.GetNode().GetOrAdd<Canvas>()),
      _restingPosition(card.AnchoredPosition()),
      _restingAlpha(_group->Alpha()),
      _blockedHits(_group->BlocksHits()),
      _wasInteractable(_group->IsInteractable()),
      _overrodeSorting(_layer->OverridesSorting()),
      _restingSortingOrder(_layer->SortingOrder()) {
  // The initialisers above have already saved the old values; changing anything earlier would make
  // PutBack restore the lifted look.
  _group->SetAlpha(1);
  _group->SetBlocksHits(false);
  _group->SetInteractable(false);
  RaiseToLayer(card.GetNode(), DragSortingOrder);
}

void LiftedCard::PutBack() const {
  // The card may have been destroyed during the drag, which leaves nothing to restore.
  if (!_card || !_group || !_layer) return;
  _card->SetAnchoredPosition(_restingPosition);
  _group->SetAlpha(_restingAlpha);
  _group->SetBlocksHits(_blockedHits);
  _group->SetInteractable(_wasInteractable);
  _layer->SetOverrideSorting(_overrodeSorting);
  _layer->SetSortingOrder(_restingSortingOrder);
}

}  // namespace cindervale::ui
