// The copy pipeline on a medium that fails on command: what each row of a run is reported as,
// and what stays on the medium.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <mutex>
#include <optional>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "copy/esteira_copia.h"
#include "support/meio_falso.h"

using namespace korvan;
using namespace korvan::teste;

namespace {

QString origem(int i) {
    return QStringLiteral("/musicas/%1.mp3").arg(i, 3, 10, QLatin1Char('0'));
}

QString destino(int i) {
    return QStringLiteral("/midia/%1.mp3").arg(i, 3, 10, QLatin1Char('0'));
}

QByteArray bytes_da_faixa(int i) {
    // Sizes around the copy's block, so that a file takes one block, several or none.
    const qint64 tamanhos[] = {0, 1, tamanho_bloco_copia - 1, tamanho_bloco_copia + 3, 4000};
    QByteArray b(tamanhos[(i + 1) % 5], Qt::Uninitialized);
    for (qsizetype k = 0; k < b.size(); ++k) b[k] = static_cast<char>(k * 7 + i);
    return b;
}

struct caso {
    const char* nome;
    int arquivos;
    bool verificar;
    bool descarga_unica;  // one flush of the file system serves a batch
    int falha_em = -1;    // the row whose file the medium fails on; -1: none
    momento_falha quando = momento_falha::gravacao;
    qint64 depois_de = 0;                  // for a failing write: the bytes it takes first
    bool remocao_recusada_depois = false;  // the files after the failing one cannot be removed
};

void PrintTo(const caso& c, std::ostream* os) {
    *os << c.nome;
}

struct execucao {
    std::vector<evento_esteira> eventos;
    std::vector<int> concluidas;
};

// Runs the pipeline as the copy's worker does, but hands in every row whatever happens, so that
// rows after a failure are reported whether or not they were written before it was seen.
execucao executar(meio_falso& m, const caso& c, esteira_copia::limites limite) {
    execucao r;
    std::mutex trava;
    esteira_copia::avisos avisos;
    avisos.concluida = [&](int indice) {
        const std::lock_guard<std::mutex> guarda(trava);
        r.concluidas.push_back(indice);
    };
    {
        esteira_copia esteira(m, QStringLiteral("/midia"), c.verificar, std::move(avisos), limite);
        const auto colher = [&](bool esperar) {
            for (evento_esteira& e : esteira.colher(esperar)) r.eventos.push_back(std::move(e));
        };
        for (int i = 0; i < c.arquivos; ++i) {
            colher(false);
            while (esteira.cheia()) colher(true);
            // A row decided without writing keeps its turn among the written ones.
            if (i % 7 == 3)
                esteira.passar(i, [] {});
            else
                esteira.gravar(i, origem(i), destino(i));
        }
        while (!esteira.vazia()) colher(true);
    }
    return r;
}

class esteira_no_meio_falso : public ::testing::TestWithParam<caso> {};

TEST_P(esteira_no_meio_falso, cada_linha_uma_vez_em_ordem_e_nada_depois_da_falha_fica) {
    const caso& c = GetParam();
    meio_falso m;
    m.oferecer_descarga_unica(c.descarga_unica);
    for (int i = 0; i < c.arquivos; ++i) m.por(origem(i), bytes_da_faixa(i));
    if (c.falha_em >= 0) {
        const QString nome = destino(c.falha_em).section('/', -1);
        m.falhar({nome, c.quando, c.depois_de, EIO});
    }
    if (c.remocao_recusada_depois)
        for (int i = c.falha_em + 1; i < c.arquivos; ++i)
            m.falhar({destino(i).section('/', -1), momento_falha::remocao, 0, EROFS});
    esteira_copia::limites limite;
    // A few files in flight, so that the bounds are met in longer runs.
    limite.arquivos = 4;
    limite.arquivos_descarga_unica = 4;
    const execucao r = executar(m, c, limite);

    ASSERT_EQ(int(r.eventos.size()), c.arquivos);
    const int falha = c.falha_em < 0 ? c.arquivos : c.falha_em;
    for (int i = 0; i < c.arquivos; ++i) {
        const evento_esteira& e = r.eventos[size_t(i)];
        ASSERT_EQ(e.indice, i) << "reported once and in order";
        const bool passada = i % 7 == 3;
        if (passada) {
            EXPECT_TRUE(e.acao) << i;
            EXPECT_FALSE(m.existe(destino(i))) << i;
            continue;
        }
        if (i < falha) {
            EXPECT_FALSE(e.falha_meio) << i;
            EXPECT_EQ(e.resultado.situacao, situacao_copia::copiado) << i;
            EXPECT_EQ(e.resultado.verificado, c.verificar) << i;
            EXPECT_EQ(m.conteudo(destino(i)), bytes_da_faixa(i)) << i;
        } else if (i == falha) {
            if (c.quando == momento_falha::outros_bytes) {
                EXPECT_FALSE(e.falha_meio);
                EXPECT_EQ(e.resultado.situacao, situacao_copia::difere_na_leitura);
                EXPECT_TRUE(e.resultado.removido);
            } else {
                ASSERT_TRUE(e.falha_meio);
                EXPECT_EQ(e.falha_meio->destino(), destino(i)) << "the failing file is named";
                EXPECT_TRUE(e.falha_meio->removido());
            }
            EXPECT_FALSE(m.existe(destino(i)));
        } else {
            EXPECT_FALSE(e.falha_meio) << i;
            EXPECT_EQ(e.resultado.situacao, situacao_copia::removido_na_parada) << i;
            // A file that was written is removed; one that could not be is said to have stayed.
            EXPECT_EQ(e.resultado.removido, !m.existe(destino(i))) << i;
            if (!c.remocao_recusada_depois) {
                EXPECT_FALSE(m.existe(destino(i))) << i;
            }
        }
    }
    // The progress counts only the rows done before the failure, each once and in order.
    std::vector<int> esperadas;
    for (int i = 0; i < falha; ++i) esperadas.push_back(i);
    EXPECT_EQ(r.concluidas, esperadas);
}

const caso casos[] = {
    {"um_arquivo", 1, false, false},
    {"um_arquivo_conferido", 1, true, true},
    {"muitos_arquivos_em_lotes", 40, false, true},
    {"muitos_arquivos_conferidos", 40, true, false},
    {"falha_na_gravacao_do_unico", 1, false, false, 0, momento_falha::gravacao, 0},
    {"falha_na_gravacao_no_meio_do_arquivo", 12, false, true, 7, momento_falha::gravacao, 100},
    {"falha_na_descarga_do_primeiro", 12, false, false, 0, momento_falha::descarga},
    {"falha_na_descarga_em_lote", 40, false, true, 21, momento_falha::descarga},
    {"falha_na_descarga_do_ultimo", 12, true, true, 11, momento_falha::descarga},
    {"falha_na_leitura_de_volta", 12, true, false, 5, momento_falha::conferencia},
    {"outros_bytes_na_leitura_de_volta", 40, true, true, 8, momento_falha::outros_bytes},
    {"remocao_recusada_depois_da_falha", 12, true, false, 2, momento_falha::descarga, 0, true},
};

INSTANTIATE_TEST_SUITE_P(casos, esteira_no_meio_falso, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<caso>& i) {
                             return std::string(i.param.nome);
                         });

// Where one flush of the file system serves a batch, a run of small files costs far fewer flushes
// than files, and its batches are not held to the files in flight of a medium that flushes each
// file on its own.
TEST(esteira_no_meio_falso_lotes, descarga_unica_serve_o_lote) {
    meio_falso m;
    m.oferecer_descarga_unica(true);
    constexpr int arquivos = 30;
    for (int i = 0; i < arquivos; ++i) m.por(origem(i), QByteArray(10, 'x'));
    esteira_copia::limites limite;
    limite.espera = std::chrono::hours(1);  // batches close by their size only
    limite.arquivos = 4;
    limite.arquivos_descarga_unica = 40;
    {
        esteira_copia esteira(m, QStringLiteral("/midia"), false, {}, limite);
        for (int i = 0; i < arquivos; ++i) {
            while (esteira.cheia()) esteira.colher(true);
            esteira.gravar(i, origem(i), destino(i));
        }
        while (!esteira.vazia()) esteira.colher(true);
    }
    EXPECT_GE(m.descargas_do_sistema(), 1);
    EXPECT_LE(m.descargas_do_sistema(), 2);
}

#ifndef _WIN32
// The limit of open files lowered for one test, whatever path leaves it.
class limite_de_arquivos_abertos {
  public:
    explicit limite_de_arquivos_abertos(rlim_t limite) {
        ok_ = getrlimit(RLIMIT_NOFILE, &antes_) == 0;
        rlimit baixo = antes_;
        baixo.rlim_cur = limite;
        ok_ = ok_ && setrlimit(RLIMIT_NOFILE, &baixo) == 0;
    }
    ~limite_de_arquivos_abertos() {
        if (ok_) setrlimit(RLIMIT_NOFILE, &antes_);
    }
    bool ok() const { return ok_; }

  private:
    rlimit antes_{};
    bool ok_ = false;
};

// Every file in flight holds its destination open until its flush: under a low limit of open
// files the run keeps fewer in flight, rather than failing to create the next destination.
TEST(esteira_no_sistema, limite_de_arquivos_abertos_baixo) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("midia"));
    constexpr int arquivos = 200;
    for (int i = 0; i < arquivos; ++i) {
        QFile f(dir.filePath(QStringLiteral("%1.mp3").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, char('a' + i % 26)));
    }
    std::vector<evento_esteira> eventos;
    {
        const limite_de_arquivos_abertos limite(100);
        ASSERT_TRUE(limite.ok());
        esteira_copia esteira(dir.filePath("midia"), false, {}, esteira_copia::limites{});
        const auto colher = [&](bool esperar) {
            for (evento_esteira& e : esteira.colher(esperar)) eventos.push_back(std::move(e));
        };
        for (int i = 0; i < arquivos; ++i) {
            colher(false);
            while (esteira.cheia()) colher(true);
            esteira.gravar(i, dir.filePath(QStringLiteral("%1.mp3").arg(i)),
                           dir.filePath(QStringLiteral("midia/%1.mp3").arg(i)));
        }
        while (!esteira.vazia()) colher(true);
    }
    ASSERT_EQ(int(eventos.size()), arquivos);
    for (const evento_esteira& e : eventos) {
        EXPECT_FALSE(e.falha_meio) << e.indice;
        EXPECT_EQ(e.resultado.situacao, situacao_copia::copiado)
            << e.indice << " " << e.resultado.erro.toStdString();
    }
}
#endif

}  // namespace
