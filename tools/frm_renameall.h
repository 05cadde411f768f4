#pragma once
// The automatic renaming window: substitution pairs on its first page, the term to add and its
// side on the second. It only collects the rules; the main window applies them.

#include <QDialog>
#include <functional>

#include "tools/auto_renomear.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class cabecalho_dialogo;
namespace korvan {
class interacao;
class tabela_traducao;
}  // namespace korvan

class Tform_renameall : public QDialog {
    Q_OBJECT

  public:
    Tform_renameall(const korvan::tabela_traducao& lerid, korvan::interacao& ui,
                    QWidget* pai = nullptr);

    // The rules as entered.
    korvan::regras_renomeacao regras() const;
    // Asked on Aplicar with the rules; false keeps the window open (nothing applied).
    std::function<bool(const korvan::regras_renomeacao&)> verificar;

    cabecalho_dialogo* titulo_form;
    QTabWidget* tab_renomearall;
    QWidget* tab_01;
    QLabel* label_01;
    QLabel* label_02;
    QLineEdit* rz_subst;
    QLabel* label_03;
    QLineEdit* rz_por;
    QPushButton* bt_add;
    QTreeWidget* painel_substituir;
    QWidget* tab_02;
    QLabel* label_04;
    QLineEdit* rz_termoadd;
    QGroupBox* group_add;
    QRadioButton* add_inicio;
    QRadioButton* add_final;
    QLabel* label_05;
    QPushButton* bt_ok;
    QPushButton* bt_cancel;

    void bt_addClick();
    void painel_substituirDblClick();
    void accept() override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void montar_pagina_pares();
    void montar_pagina_termo();

    const korvan::tabela_traducao& lerid_;
    korvan::interacao& ui_;
};
