#pragma once
// The insert-artist dialog: the name of the artist to put into the selected rows.

#include "listgen/ui_dialogo_artista.h"

class tabela_traducao;

class Tform_autor : public dialogo_artista {
    Q_OBJECT

  public:
    Tform_autor(const tabela_traducao& lerid, interacao& ui, QWidget* pai = nullptr);

    QLabel* label_01;
    QLineEdit* nome_artista;
};
