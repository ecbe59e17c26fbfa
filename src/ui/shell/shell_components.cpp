/*
 * Registers the component types for canvas files, popups last, and gives the session a function
 * that makes the screen, which is not created here.
 */
#include "ui/shell/shell_components.h"

#include "engine/scene/template.h"
#include "ui/popups/popup_list.h"
#include "ui/screen/designer_popup_skin_catalog.h"
#include "ui/shell/document_fidelity_ui.h"
#include "widgets/ui_components.h"

namespace cindervale::ui {

void RegisterScreenComponents() {
  RegisterUiComponents();
  ComponentTypes::Add<DesignerPopupSkinCatalog>("DesignerPopupSkinCatalog");
  RegisterPopupComponents();
}

void InstallScreen() { SessionCompanions::ScreenUi = &MakeComponent<DocumentFidelityUI>; }

}  // namespace cindervale::ui
