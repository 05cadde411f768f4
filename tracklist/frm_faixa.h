#pragma once
// The move window: the position to which the selected tracks are moved.

#include <QDialog>

#include "tracklist/reordenar.h"

class QLabel;
class QPushButton;
class QSpinBox;
class cabecalho_dialogo;
namespace korvan {
class tabela_traducao;
}  // namespace korvan

class Tform_faixa : public QDialog {
    Q_OBJECT

  public:
    explicit Tform_faixa(QWidget* pai = nullptr);

    // Puts the texts of the table on the window and limits the choice to the positions allowed.
    void preparar(const korvan::tabela_traducao& lerid, const korvan::intervalo_posicao& intervalo);

    // OK with a position outside the range keeps the window open and says which are allowed.
    void accept() override;

    cabecalho_dialogo* cabecalho;
    QLabel* label_01;
    QSpinBox* mover_faixa;
    QLabel* aviso_posicao;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void escolher_texto();
};
