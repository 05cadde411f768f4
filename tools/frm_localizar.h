#pragma once
// The find window: while the user types a piece of a title it lists every track holding it; a
// chosen result becomes the current track of the main window's list, behind the window.

#include <QDialog>
#include <QVector>

#include "tools/localizar.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;
class cabecalho_dialogo;
namespace korvan {
class modelo_faixas;
class modelo_linhas;
class tabela_traducao;
}  // namespace korvan

class Tform_localizar : public QDialog {
    Q_OBJECT

  public:
    // The track list is read on every change of the search text; it must outlive the window.
    Tform_localizar(const korvan::modelo_faixas& faixas, const korvan::tabela_traducao& lerid,
                    QWidget* pai = nullptr);

    cabecalho_dialogo* titulo_form;
    QLabel* label_01;
    QLineEdit* trecho;
    QTableView* faixas_localizadas;
    QLabel* n_localizadas;

    void trechoChange();
    void faixas_localizadasClick(const QModelIndex& indice);

  Q_SIGNALS:
    // A result was chosen: row "indice" of the track list.
    void faixa_escolhida(int indice);

  private:
    void mostrar_quantidade();

    const korvan::modelo_faixas& faixas_;
    const korvan::tabela_traducao& lerid_;
    korvan::modelo_linhas* resultado_;
    QVector<korvan::faixa_localizada> achadas_;
};
