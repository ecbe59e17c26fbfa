#include "ui/popups/save_notice_popup.h"

#include "content/local_save_service.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/verbatim_text.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view Message = "세이브 파일을 읽을 수 없었어요.\n원래 파일은 지우지 않고 여기에 보관했어요.";
/// Kept clear at the screen's top and foot as the frame grows: its ribbon and close button stand out of it.
constexpr double FrameMargin = 90;

/// A path is one long word: the folder and the name each start a line, and a line breaks after a slash where it can.
void ShowPlace(const Handle<TextLabel>& folder, const Handle<TextLabel>& name) {
  const std::string_view path = LocalSaveService::SetAsideSave();
  // Without a slash, npos + 1 is 0: all of it is the name.
  const std::size_t nameStart = path.rfind('/') + 1;
  if (folder) folder->SetText(std::string(path.substr(0, nameStart)));
  if (name) name->SetText(std::string(path.substr(nameStart)));
}

/// A line of the place, set on as many lines as its text takes.
TextLabel& WrapAsPath(TextLabel& label) {
  TextStyle style = label.Style();
  style.wrap = true;
  style.breakAfter = "/";
  label.SetStyle(style);
  MakeVerbatim(&label);
  return label;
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
  const auto rectOf = [&](std::string_view path) {
    Node* node = content.Optional().Find(path);
    return node ? node->Get<CanvasRect>() : nullptr;
  };
  HoldPlace(content.Get<CanvasRect>(), rectOf("SaveNoticePlace"), rectOf("SaveNoticeOk"));
}

void SaveNoticePopup::Build(Image& content) {
  Image& frame = PanelBuilder(Widgets(), content).Panel("SaveNoticeFrame", "PanelFlatYellow", Box{90, 560, 900, 800});
  const PanelBuilder page(Widgets(), frame);
  page.Text("SaveNoticeTitle", "세이브를 읽지 못했어요", Box{60, 40, 780, 80}, {46, Cream, 5});
  page.Icon("SaveNoticeIcon", IconPath("Save"), Box{350, 140, 200, 200});
  _message = page.Text("SaveNoticeMessage", Message, Box{60, 360, 780, 120}, {32, Ink});
  Widgets().FitToBox(_message);

  Image& place = page.Panel("SaveNoticePlace", "PillCream", Box{60, 500, 780, 150}, Muted);
  const PanelBuilder lines = page.Inside(place);
  _folder = WrapAsPath(lines.Text("SaveNoticeFolder", "", Anchors{{0.04, 0.52}, {0.96, 0.9}}, {28, Cream, 3}));
  _name = WrapAsPath(lines.Text("SaveNoticeName", "", Anchors{{0.04, 0.1}, {0.96, 0.48}}, {28, Cream, 3}));

  Button& ok =
      page.SkinButton("SaveNoticeOk", "ButtonGreen", Box{300, 678, 300, 100}, "확인", {34, Cream, 4}, CloseAction());
  HoldPlace(&frame.GetRect(), &place.GetRect(), &NodeRef(ok).GetRect());
}

void SaveNoticePopup::HoldPlace(CanvasRect* frame, CanvasRect* place, CanvasRect* ok) {
  if (!frame || !place || !_folder || !_name) return;
  std::vector<CanvasRect*> below;
  if (ok) below.push_back(ok);
  _place = GrowingBox(*frame, *place, {_folder.Get(), _name.Get()}, below, FrameMargin);
}

void SaveNoticePopup::Refresh() {
  SetText(_message, Message);
  ShowPlace(_folder, _name);
  _place.Fit();
}

}  // namespace cindervale::ui
