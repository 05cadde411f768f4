#pragma once
// The edit-artist-and-title dialog: new texts for the artist and the title of one row.

#include "listgen/ui_dialogo_artista.h"

namespace korvan {
class tabela_traducao;
}  // namespace korvan

class Tform_artista_musica : public dialogo_artista {
    Q_OBJECT

  public:
    // The boxes start with the row's artist and title.
    Tform_artista_musica(const korvan::tabela_traducao& lerid, korvan::interacao& ui,
                         const QString& artista, const QString& musica, QWidget* pai = nullptr);

    QLabel* label_01;
    QLabel* label_02;
    QLineEdit* nome_artista;
    QLineEdit* nome_musica;
};
