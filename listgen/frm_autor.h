#pragma once
// The insert-artist dialog: the name of the artist to put into the selected rows.

#include "listgen/ui_dialogo_artista.h"

namespace korvan {
class tabela_traducao;
}  // namespace korvan

class Tform_autor : public dialogo_artista {
    Q_OBJECT

  public:
    Tform_autor(const korvan::tabela_traducao& lerid, korvan::interacao& ui,
                QWidget* pai = nullptr);

    QLabel* label_01;
    QLineEdit* nome_artista;
};
