#pragma once
// The structure editor: the tracks not yet placed on the left (narrowed by a search box), the new
// order on the right. Rows are placed by dragging them to the right list, by Enter or by the
// place button; within the right list a dragged row follows the pointer, and Ctrl+Up / Ctrl+Down
// move the current row. The main window applies the new order.

#include <QDialog>
#include <QVector>
#include <functional>

#include "tools/estrutura.h"

class QLabel;
class QLineEdit;
class QPushButton;
class cabecalho_dialogo;
namespace korvan {
class modelo_linhas;
class tabela_traducao;
}  // namespace korvan
class vista_arrastavel;

class Tform_estrutura : public QDialog {
    Q_OBJECT

  public:
    Tform_estrutura(const QStringList& linhas, const korvan::tabela_traducao& lerid,
                    QWidget* pai = nullptr);

    const QStringList& nova_ordem() const { return estrutura_.nova_ordem(); }

    // Asked when Aplicar is pressed, while the editor is still open; false keeps it open as it is.
    std::function<bool(const QStringList& nova_ordem)> confirmar;
    void accept() override;
    const QStringList& faixas_restantes() const { return estrutura_.restantes(); }

    cabecalho_dialogo* titulo_form;
    QLineEdit* buscar_musica;
    vista_arrastavel* music_01;
    QPushButton* bt_colocar;
    vista_arrastavel* music_02;
    QLabel* dica;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;

    // Where the drag in progress comes from: "obj1" the left list, "obj2" the right one.
    QString origem_arraste;

    void music_01Click();
    void music_02StartDrag();
    void buscar_musicaChange();
    // A drag over the right list at a point of its viewport; returns whether a drop is welcome.
    bool music_02DragOver(const QPoint& ponto);
    void music_02DragDrop(const QPoint& ponto);
    // Places the selected rows of the left list at the end of the right one.
    void colocar_selecionadas();
    // Moves the current row of the right list one place up (-1) or down (+1).
    void mover_atual(int passo);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool filtrar_esquerda(QEvent* evento);
    bool filtrar_direita(QEvent* evento);
    bool filtrar_arraste(QEvent* evento);
    void mostrar_restantes();
    void mostrar_nova_ordem(int atual);
    int linha_atual_direita() const;

    const korvan::tabela_traducao& lerid_;
    korvan::estrutura_faixas estrutura_;
    // Rows of faixas_restantes that the left list shows, in its order.
    QVector<int> visiveis_;
    korvan::modelo_linhas* modelo_01_;
    korvan::modelo_linhas* modelo_02_;
};
