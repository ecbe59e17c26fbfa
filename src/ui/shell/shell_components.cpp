#include "ui/shell/shell_components.h"

#include "engine/scene/template.h"
#include "ui/components/ui_components.h"
#include "ui/popups/popup_list.h"
#include "ui/screen/designer_popup_skin_catalog.h"
#include "ui/shell/document_fidelity_ui.h"

namespace cindervale::ui {

void RegisterScreenComponents() {
  RegisterUiComponents();
  ComponentTypes::Add<DesignerPopupSkinCatalog>("DesignerPopupSkinCatalog");
  RegisterPopupComponents();
}

void InstallScreen() { SessionCompanions::ScreenUi = &MakeComponent<DocumentFidelityUI>; }

}  // namespace cindervale::ui
