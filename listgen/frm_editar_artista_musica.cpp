/*
 * Sets up the edit dialog for one row's artist and title on the shared artist dialog with two
 * fields. The base builds the labels and boxes; the constructor takes them by index, names the
 * boxes, sets the translated texts and fills the boxes with the row's current values.
 */
#include "listgen/frm_editar_artista_musica.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/entradas.h"
#include "settings/idioma.h"

using namespace korvan;

// Asking the base for 2 fields makes indexes 0 and 1 valid: 0 is the artist, 1 the title.
Tform_artista_musica::Tform_artista_musica(const tabela_traducao& lerid, interacao& ui,
                                           const QString& artista, const QString& musica,
                                           QWidget* pai)
    : dialogo_artista(2, ui, lerid(entrada::lista_ponto_virgula), pai),
      label_01(rotulos.at(0)),
      label_02(rotulos.at(1)),
      nome_artista(caixas.at(0)),
      nome_musica(caixas.at(1)) {
    setObjectName(QStringLiteral("form_artista_musica"));
    nome_artista->setObjectName(QStringLiteral("nome_artista"));
    nome_musica->setObjectName(QStringLiteral("nome_musica"));
    setWindowTitle(lerid(entrada::editar_artista_titulo));
    cabecalho->definir(lerid(entrada::editar_artista_titulo),
                       lerid(entrada::editar_artista_subtitulo));
    label_01->setText(lerid(entrada::autor_rotulo));
    label_02->setText(lerid(entrada::editar_musica_rotulo));
    bt_ok->setText(lerid(entrada::botao_ok));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
    // The boxes start filled, so accepting without typing gives back the row's own artist and
    // title.
    nome_artista->setText(artista);
    nome_musica->setText(musica);
}
