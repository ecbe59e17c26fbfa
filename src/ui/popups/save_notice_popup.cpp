#include "ui/popups/save_notice_popup.h"

#include "content/local_save_service.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/verbatim_text.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view Message = "세이브 파일을 읽을 수 없었어요.\n원래 파일은 지우지 않고 여기에 보관했어요.";

/// A path is one long word, which a label would rather shrink than break: the folder and the name each get a line.
void ShowPlace(const Handle<TextLabel>& folder, const Handle<TextLabel>& name) {
  const std::string_view path = LocalSaveService::SetAsideSave();
  // Without a slash, npos + 1 is 0: all of it is the name.
  const std::size_t nameStart = path.rfind('/') + 1;
  if (folder) folder->SetText(std::string(path.substr(0, nameStart)));
  if (name) name->SetText(std::string(path.substr(nameStart)));
}

}  // namespace

void SaveNoticePopup::Bind(const AuthoredBinder& content) {
  _message = content.Find<TextLabel>("SaveNoticeMessage");
  _folder = content.Find<TextLabel>("SaveNoticePlace/SaveNoticeFolder");
  _name = content.Find<TextLabel>("SaveNoticePlace/SaveNoticeName");
  MakeVerbatim(_folder.Get());
  MakeVerbatim(_name.Get());
  content.ClickBelow("SaveNoticeOk", CloseAction());
  content.ClickBelow("Close", CloseAction());
}

void SaveNoticePopup::Build(Image& content) {
  const PanelBuilder page(Widgets(), content);
  page.Panel("SaveNoticeFrame", "PanelFlatYellow", Box{90, 560, 900, 800});
  page.Text("SaveNoticeTitle", "세이브를 읽지 못했어요", Box{150, 600, 780, 80}, {46, Cream, 5});
  page.Icon("SaveNoticeIcon", IconPath("Save"), Box{440, 700, 200, 200});
  _message = page.Text("SaveNoticeMessage", Message, Box{150, 920, 780, 120}, {32, Ink});
  Widgets().FitToBox(_message);

  const PanelBuilder place = page.Inside(page.Panel("SaveNoticePlace", "PillCream", Box{150, 1060, 780, 150}, Muted));
  _folder = place.Line("SaveNoticeFolder", "", Anchors{{0.04, 0.52}, {0.96, 0.9}}, {28, Cream, 3}, 16);
  _name = place.Line("SaveNoticeName", "", Anchors{{0.04, 0.1}, {0.96, 0.48}}, {28, Cream, 3}, 16);
  MakeVerbatim(_folder.Get());
  MakeVerbatim(_name.Get());

  page.SkinButton("SaveNoticeOk", "ButtonGreen", Box{390, 1238, 300, 100}, "확인", {34, Cream, 4}, CloseAction());
}

void SaveNoticePopup::Refresh() {
  SetText(_message, Message);
  ShowPlace(_folder, _name);
}

}  // namespace cindervale::ui
