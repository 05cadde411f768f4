// The order on the medium, from the Tools menu: the window works on the project's tracks for the
// order of the project.
#include "app/frm_principal.h"
#include "app/ui_acoes_edicao.h"
#include "copy/frm_ordem_midia.h"

using namespace korvan;

void Tform_principal_korvan::ordem_midiaExecute() {
    Tform_ordem_midia form_ordem(faixas_.linhas(), lerid_, this);
    acoes_texto->usar_em(form_ordem.pasta);
    executar_modal(form_ordem);
}
