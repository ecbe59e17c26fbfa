/*
 * Lays out the frame, the heading and the status card that the feature popups have in common. A
 * subclass calls BuildFeatureShell first and passes the builder it answers to
 * BuildFeatureStatusCard, then adds its own button; on refresh it writes to the status text and
 * calls SetActionState.
 */
#include "ui/popups/feature_popup.h"

namespace cindervale::ui {

PanelBuilder FeaturePopup::BuildFeatureShell(Image& content, const Heading& heading, double top, double height) const {
  // Prefixes the node names, so that each popup's frame parts can be told apart.
  const std::string id = NameOf(GetId());
  SetPopupBackdropColor(content, {0.21f, 0.18f, 0.13f, 0.64f});

  const PanelBuilder page(Widgets(), content);
  page.Backing(id + "FrameShadow", "PanelFlatTan", Box{72, top + 14, 956, height}, {0.22f, 0.12f, 0.06f, 0.48f});
  Image& panel = page.Panel(id + "Frame", "PanelFlatPeach", Box{62, top, 956, height}, Color::Hex(0xF8DAA6));
  Widgets().AddPanelPattern(panel, {0.39f, 0.23f, 0.07f, 0.06f});
  // Placed on the page and not in the frame, because it rises 112 above the frame's top. It ends
  // 106 below that top, about where the title plaque begins at 105.
  page.Backing(id + "HeroBadge", "CardCream", Box{416, top - 112, 248, 218}, Color::Hex(0xFFE5B7));
  page.Icon("Icon", heading.heroIconPath, Box{440, top - 100, 200, 182});
  page.CloseButton(Box{928, top - 34, 106, 106});

  const PanelBuilder frame = page.Inside(panel);
  // The body follows the height: at 825 it is 562 tall, runs from 235 to 797 and leaves 28 free at
  // the bottom.
  frame.Backing(id + "Body", "PanelPale", Box{24, 235, 908, height - 263}, Color::Hex(0xFFF3D9));
  frame.Backing(id + "TitlePlaque", "PillCream", Box{230, 105, 496, 78}, Color::Hex(0xFFF0CE));
  frame.Line(id + "Title", heading.title, Box{195, 108, 566, 70}, {43, Cream, 5}, 30);
  frame.Line(id + "Subtitle", heading.subtitle, Box{60, 183, 836, 44}, {28, Ink}, 22);
  frame.Backing(id + "HeaderDivider", "PillFlat", Box{88, 225, 780, 7}, {0.42f, 0.25f, 0.1f, 0.45f});
  return frame;
}

TextLabel& FeaturePopup::BuildFeatureStatusCard(const PanelBuilder& frame, std::string_view iconPath) const {
  const PanelBuilder card =
      frame.Inside(frame.Panel(NameOf(GetId()) + "StatusCard", "CardCream", Box{80, 265, 796, 236}, StatusCardColor));
  card.Inside(card.Backing("IconBed", "CardCyan", IconBedSpot, IconBedColor))
      .Icon("Icon", iconPath, Anchors{{0.12, 0.15}, {0.88, 0.9}});
  card.Text("StatusLabel", "현재 상태", Anchors{{0.33, 0.68}, {0.94, 0.9}}, {26, Muted, 0, TextAlign::Left});
  // Starts empty; the subclass fills it in its Refresh.
  return card.Text("Status", "", Anchors{{0.33, 0.1}, {0.96, 0.71}}, {31, Ink, 0, TextAlign::Left});
}

void FeaturePopup::SetActionState(const Handle<Button>& button, std::string_view label, bool interactable) {
  SetInteractable(button, interactable);
  SetText(FindLabel(button), label);
}

}  // namespace cindervale::ui
