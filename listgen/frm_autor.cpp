/*
 * Sets up the insert-artist dialog on the shared artist dialog with one field: the base builds the
 * label and box, and the constructor names them and fills the header, label and button texts from
 * the translation table.
 */
#include "listgen/frm_autor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/entradas.h"
#include "settings/idioma.h"

using namespace korvan;

// The base is built first, so its single label and box already exist when these members take index
// 0.
Tform_autor::Tform_autor(const tabela_traducao& lerid, interacao& ui, QWidget* pai)
    : dialogo_artista(1, ui, lerid(entrada::lista_ponto_virgula), pai),
      label_01(rotulos.at(0)),
      nome_artista(caixas.at(0)) {
    setObjectName(QStringLiteral("form_autor"));
    nome_artista->setObjectName(QStringLiteral("nome_artista"));
    setWindowTitle(lerid(entrada::autor_titulo));
    cabecalho->definir(lerid(entrada::autor_titulo), lerid(entrada::autor_subtitulo));
    label_01->setText(lerid(entrada::autor_rotulo));
    bt_ok->setText(lerid(entrada::botao_ok));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
}
