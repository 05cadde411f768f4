#pragma once
// The window of the order on the medium: a folder's files in the order a player meets them,
// numbered, the files out of place against the wanted order marked, and the repair of that order
// by renames with its progress and a stop that ends at a safe point.

#include <QDialog>
#include <QStringList>
#include <atomic>
#include <memory>

#include "copy/reparo_ordem.h"
#include "settings/idioma.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class cabecalho_dialogo;

class Tform_ordem_midia : public QDialog {
    Q_OBJECT

  public:
    // "faixas" are the project's track rows, for the order of the project's tracks; empty when
    // the project has none.
    Tform_ordem_midia(const QStringList& faixas, const korvan::tabela_traducao& lerid,
                      QWidget* pai = nullptr);

    // Shows the folder's order against the wanted order; an unfinished repair found there is
    // finished first.
    void escolher_pasta(const QString& pasta);
    // The wanted order as the options stand.
    QStringList ordem_desejada() const;
    // True while a repair runs.
    bool corrigindo() const { return corrigindo_; }

    // Handlers.
    void bt_escolherClick();
    void bt_corrigirClick();
    void bt_pararClick();
    void opcoesChange();

    cabecalho_dialogo* titulo_form;
    QLabel* label_pasta;
    QLineEdit* pasta;
    QPushButton* bt_escolher;
    QRadioButton* por_nome;
    QRadioButton* do_projeto;
    QCheckBox* com_numero;
    QCheckBox* reversa;
    QTreeWidget* arquivos;
    QLabel* situacao;
    QProgressBar* progresso;
    QPushButton* bt_corrigir;
    QPushButton* bt_parar;
    QPushButton* bt_fechar;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

  private:
    void montar();
    void aplicar_textos();
    void mostrar_ordem(const QStringList& linhas_antes = {});
    void iniciar(std::function<korvan::resultado_reparo(const korvan::avisos_reparo&)> tarefa);
    void fim_reparo(const korvan::resultado_reparo& r);
    void habilitar();

    QStringList faixas_;
    korvan::tabela_traducao lerid_;
    korvan::ordem_da_pasta ordem_;
    bool corrigindo_ = false;
    std::shared_ptr<std::atomic<bool>> parar_;
};
