#pragma once
// The edit-artist-and-title dialog: new texts for the artist and the title of one row.

#include "listgen/ui_dialogo_artista.h"

class tabela_traducao;

class Tform_artista_musica : public dialogo_artista {
    Q_OBJECT

  public:
    // The boxes start with the row's artist and title.
    Tform_artista_musica(const tabela_traducao& lerid, interacao& ui, const QString& artista,
                         const QString& musica, QWidget* pai = nullptr);

    QLabel* label_01;
    QLabel* label_02;
    QLineEdit* nome_artista;
    QLineEdit* nome_musica;
};
