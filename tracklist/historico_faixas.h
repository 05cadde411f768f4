#pragma once
// The undo history of the track list: every change the user makes to the rows is one step that
// is undone and redone whole, with the selection and focus it had. A step keeps the list before
// and after, each row as its number and the rest of the row. Equal pieces are kept once for the
// whole history, so a step that renumbers every row costs two pointers a row, not a copy of it.

#include <QObject>
#include <QSet>
#include <deque>
#include <functional>
#include <vector>

#include "tracklist/modelo_faixas.h"

namespace korvan {

class historico_faixas : public QObject {
    Q_OBJECT

  public:
    // The oldest steps go beyond this many.
    static constexpr int limite_passos = 100;

    explicit historico_faixas(modelo_faixas& faixas, QObject* pai = nullptr);

    // Runs the change and keeps one step when it changed the rows; a change that leaves them as
    // they were (a cancelled dialog) keeps none. A change made inside another is part of it. A
    // new step drops the steps that were undone.
    // "nome" names the step for the Undo and Redo commands; a change inside another takes the
    // outer one's name.
    void registrar(const std::function<void()>& mudanca, const QString& nome = QString());
    // Puts back the list before the last step (or after the last undone step); false when there
    // is none.
    bool desfazer();
    bool refazer();
    bool pode_desfazer() const { return !desfazer_.empty(); }
    bool pode_refazer() const { return !refazer_.empty(); }
    int passos_desfazer() const { return static_cast<int>(desfazer_.size()); }
    // The names of the step Undo and Redo would act on; empty when there is none or it has none.
    QString nome_desfazer() const { return desfazer_.empty() ? QString() : desfazer_.back().nome; }
    QString nome_refazer() const { return refazer_.empty() ? QString() : refazer_.back().nome; }
    // Forgets every step: another project is open.
    void limpar();

  Q_SIGNALS:
    // A step was kept, undone or redone, or the history was emptied.
    void alterado();

  private:
    struct instantaneo {
        QStringList numeros;
        QStringList restos;
        QVector<int> selecionadas;
        int foco = -1;
        // Shared with the list's own while no size changed, as after a rename.
        QVector<qint64> tamanhos;
    };
    struct passo {
        instantaneo antes;
        instantaneo depois;
        QString nome;
    };

    instantaneo guardar(const estado_faixas& estado);
    static estado_faixas montar(const instantaneo& guardado);
    const QString& unico(const QString& texto);
    void lembrar_ultimo(const QStringList& linhas, const instantaneo& guardado);

    modelo_faixas& faixas_;
    std::deque<passo> desfazer_;
    std::vector<passo> refazer_;
    int em_mudanca_ = 0;
    QSet<QString> pedacos_;
    // The list last kept or put back, with its pieces: rows of the next list that are still the
    // very same texts take their pieces from here instead of being cut and looked up again.
    QStringList ultimas_linhas_;
    instantaneo ultimo_;
};

}  // namespace korvan
