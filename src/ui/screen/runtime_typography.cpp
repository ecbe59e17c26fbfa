/*
 * Keeps one font for the runtime UI and moves authored labels over to it. `Prepare` fills `_font`;
 * while that is null, adding characters and rebinding do nothing and the material lookup answers
 * null.
 */
#include "ui/screen/runtime_typography.h"

#include "engine/canvas/text_label.h"
#include "ui/screen/designer_popup_skin_catalog.h"

namespace cindervale::ui {
namespace {

/// Read ahead, so that the first popup to use them does not stall.
constexpr std::string_view RuntimeUiGlyphs =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz +-×/%:.,!?·▶◆✓$"
    "광산입장가능횟수예상보상도전하기체험스킨컬렉션공격력속도돈획득량보유해금비용생선수족관크리티컬확률고급뽑기정"
    "보자동업그레이드센터활성화다이아시즌패스미션적처치받기영구버프패키지제한시간동안광물을부수고최대한많은캐세요"
    "발당피해들어갑니다다음모든효과적용됩니다같은모아키워보세요남은오프라인분마다쌓습니다현재전환상품스토어연동공"
    "개레벨보상받음무료체험장착잠긴새오늘초기화프리미엄마리이상처치하세요업그레이드번생선을뽑으세요환생펫상점탐험"
    "사냥보스광고제거구매하러가기티켓증가패키지가격드래그등급합칠수있습니다캐세요데미지가항상차례로해금앞부터영구"
    "적으로획득합니다게임내의모두제거합니다미활성모집성장보내기수령현상금토벌레이드주머니상자묶음작은큰진행준비완"
    "료중추가광고없이즉시상품구매됨루트최근아직누적지금동행장착조각대기남은목표달성최고기록부족합성종류조건선택해"
    "제첫번째코인문의손놓으면위에서한글★∞";

}  // namespace

std::shared_ptr<Font> RuntimeTypography::CloneRuntimeUiFont(const std::shared_ptr<Font>& source) {
  if (!source) return nullptr;
  std::shared_ptr<Font> font = source->Clone(source->Name() + " (Runtime)");
  // The glyphs go into the renamed clone, not into `source`.
  font->AddCharacters(RuntimeUiGlyphs);
  return font;
}

void RuntimeTypography::Prepare() {
  // A font already held is kept; while there is none, each call tries again.
  if (!_font) _font = LoadDefaultUiFont();
}

void RuntimeTypography::AddRuntimeFontCharacters(std::string_view characters) const {
  // Characters that come before there is a font are dropped, not kept for later.
  if (_font) _font->AddCharacters(characters);
}

std::shared_ptr<TextMaterial> RuntimeTypography::GetOrCreateSafeTextMaterial(
    std::shared_ptr<TextMaterial> source) const {
  // Without a font even a given `source` is refused.
  if (!_font) return nullptr;
  return source ? source : _font->Material();
}

void RuntimeTypography::RebindAuthoredTypographyToSafeFont(Node& canvas) const {
  if (!_font) return;

  const auto* skin = canvas.Get<DesignerPopupSkinCatalog>();
  const std::shared_ptr<Font> defaultFont = Font::Default();
  const std::shared_ptr<Font> skinFont = skin ? skin->PopupFont : nullptr;
  const std::shared_ptr<TextMaterial> skinMaterial = skin ? skin->PopupTextMaterial : nullptr;
  // Any material inks any font, so a text keeps its material; one that was made for the default or the skin's font
  // still marks the text as set in their look.
  const auto madeFor = [](const std::shared_ptr<Font>& font, const std::shared_ptr<TextMaterial>& material) {
    // The null check comes first because a canvas without a skin has no skin font to ask for its
    // material.
    return font && material == font->Material();
  };
  // Inactive nodes count too, so labels in hidden popups are also moved.
  for (TextLabel* text : canvas.GetAllInChildren<TextLabel>(Search::IncludeInactive)) {
    const std::shared_ptr<Font> font = text->GetFont();
    if (font == _font) continue;
    const std::shared_ptr<TextMaterial> material = text->SharedMaterial();
    // Either sign is enough: a label with a foreign font but the skin's material is moved, while
    // one whose font and material are both its own stays. The null checks keep a label without a
    // material or font from matching a skin that lacks the same.
    const bool ourLook = (skinMaterial && material == skinMaterial) || madeFor(defaultFont, material) ||
                         madeFor(skinFont, material) || (font && (font == defaultFont || font == skinFont));
    if (ourLook) text->SetFont(_font);
  }
}

}  // namespace cindervale::ui
