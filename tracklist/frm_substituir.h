#pragma once
// The replace confirmation: a file being added has the title of a track already in the project.
// Four answers (Yes, No, Yes to all, No to all); closing the window by its border answers none of
// them.

#include <QDialog>

#include "tracklist/adicionar.h"

class QLabel;
class QPushButton;
class cabecalho_dialogo;
namespace korvan {
class tabela_traducao;
}  // namespace korvan

class Tform_substituir : public QDialog {
    Q_OBJECT

  public:
    // Modal results of the four buttons.
    enum resultado {
        resultado_sim = 6,
        resultado_nao = 7,
        resultado_nao_todos = 9,
        resultado_sim_todos = 10
    };

    explicit Tform_substituir(QWidget* pai = nullptr);

    // Puts the texts of the table and of the question on the window.
    void preparar(const korvan::tabela_traducao& lerid,
                  const korvan::pergunta_substituir& pergunta);

    // The answer that a modal result stands for; anything else is the window closed.
    static korvan::resposta_substituir resposta_de(int resultado);

    cabecalho_dialogo* cabecalho;
    QLabel* label_01;
    QLabel* label_02;
    QLabel* label_03;
    QLabel* rz_nomearquivo;
    QLabel* rz_pastaatual;
    QLabel* rz_pastanova;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;
    QPushButton* bt_simtodos;
    QPushButton* bt_naotodos;
};
