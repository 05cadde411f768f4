// Which mounted volumes the copy window offers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "copy/volumes.h"
#include "support/impressao_qt.h"
#include "support/midia_teste.h"

using namespace korvan;

TEST(volumes, tipos_e_lugares_aceitos) {
    struct caso {
        const char* tipo;
        const char* raiz;
        bool somente_leitura;
        bool aceito;
    };
    const caso casos[] = {
        {"ext4", "/", false, true},
        {"vfat", "/media/ana/PENDRIVE", false, true},
        {"fuse.fusefat", "/tmp/m", false, true},
        {"fuseblk", "/run/media/ana/EXFAT", false, true},
        {"tmpfs", "/tmp", false, true},
        {"ext4", "/", true, false},
        {"iso9660", "/media/ana/CD", true, false},
        {"udf", "/media/ana/DVD", false, false},
        {"proc", "/proc", false, false},
        {"cgroup2", "/sys/fs/cgroup", false, false},
        {"squashfs", "/snap/core/1", true, false},
        {"tmpfs", "/run/user/1000", false, false},
        {"tmpfs", "/dev/shm", false, false},
    };
    for (const caso& c : casos)
        EXPECT_EQ(volume_aceito(c.tipo, c.raiz, c.somente_leitura), c.aceito)
            << c.tipo << " " << c.raiz;
}

// Every fusefat mount has the same device name; each one is a volume of its own all the same.
TEST(volumes, midias_montadas_por_fuse_e_volume_do_programa_sao_listados) {
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    midia_teste fat32(tipo_midia::fat32);
    EXIGIR_MIDIA(fat32);
    midia_teste exfat(tipo_midia::exfat);
    EXIGIR_MIDIA(exfat);
    QTemporaryDir dir;
    const QVector<volume_destino> volumes = listar_volumes(dir.path());
    const auto listado = [&](const QString& raiz) {
        return std::count_if(volumes.begin(), volumes.end(),
                             [&](const volume_destino& v) { return v.raiz == raiz; }) == 1;
    };
    for (const midia_teste* m : {&fat16, &fat32, &exfat})
        EXPECT_TRUE(listado(m->ponto_montagem())) << m->ponto_montagem().toStdString();
    EXPECT_TRUE(listado(raiz_volume(dir.path())));
    // Removable ones first.
    EXPECT_TRUE(std::is_partitioned(volumes.begin(), volumes.end(),
                                    [](const volume_destino& v) { return v.removivel; }));
}

// The copy window never chooses the computer's own disk for the user.
TEST(volumes, volume_em_que_a_janela_de_copia_abre) {
    const QVector<volume_destino> volumes{{"/", "", false, "ext4", 100},
                                          {"/dados", "", false, "ext4", 100},
                                          {"/media/ana/SOM", "SOM", true, "vfat", 10},
                                          {"/media/ana/OUTRO", "", true, "vfat", 10}};
    struct caso {
        const char* nome;
        QVector<volume_destino> volumes;
        QString ultimo;
        QString esperado;
    };
    const caso casos[] = {
        {"the last one, listed", volumes, "/media/ana/OUTRO", "/media/ana/OUTRO"},
        {"the last one was the computer's disk", volumes, "/dados", "/dados"},
        {"the last one is gone", volumes, "/media/ana/VELHO", "/media/ana/SOM"},
        {"none kept", volumes, "", "/media/ana/SOM"},
        {"no removable medium", volumes.mid(0, 2), "", ""},
        {"nothing listed", {}, "/media/ana/SOM", ""},
    };
    for (const caso& c : casos)
        EXPECT_EQ(volume_inicial(c.volumes, c.ultimo), c.esperado) << c.nome;
}

TEST(volumes, disco_do_sistema) {
    QTemporaryDir casa;
    EXPECT_TRUE(no_disco_do_sistema(QDir::rootPath()));
    EXPECT_TRUE(no_disco_do_sistema(QDir::homePath()));
    EXPECT_FALSE(no_disco_do_sistema(casa.filePath("nao_existe")));
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    EXPECT_FALSE(no_disco_do_sistema(fat16.ponto_montagem()));
}

TEST(volumes, texto_do_espaco_livre) {
    midia_teste fat32(tipo_midia::fat32);
    EXIGIR_MIDIA(fat32);
    // fusefat gives no sizes for FAT32: unknown, not zero.
    EXPECT_EQ(texto_espaco_livre(fat32.ponto_montagem()), QStringLiteral("\u2014"));
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    EXPECT_TRUE(texto_espaco_livre(fat16.ponto_montagem()).endsWith(" MB"));
}

// A FUSE volume whose daemon hangs answers nothing: it is listed as not answering, the query never
// waits for it longer than asked, and it takes its place in the list once it answers.
TEST(volumes, volume_que_nao_responde_nao_segura_a_lista) {
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    const QString raiz = fat16.ponto_montagem();
    const auto listado = [&](const consulta_volumes& c) {
        const QVector<volume_destino> v = c.volumes();
        return std::any_of(v.begin(), v.end(),
                           [&](const volume_destino& x) { return x.raiz == raiz; });
    };
    daemon_parado parado(fat16.pid_daemon());
    ASSERT_TRUE(parado.parado());
    consulta_volumes consulta;
    EXPECT_FALSE(consulta.esperar(std::chrono::milliseconds(300)));
    EXPECT_TRUE(consulta.sem_resposta().contains(raiz));
    EXPECT_FALSE(listado(consulta));
    // The others are listed all the same, once the time is up.
    EXPECT_FALSE(listar_volumes(QString(), std::chrono::milliseconds(2000)).isEmpty());

    parado.retomar();
    for (int i = 0; i < 600 && !listado(consulta); ++i) QThread::msleep(50);
    EXPECT_TRUE(listado(consulta));
    EXPECT_FALSE(consulta.sem_resposta().contains(raiz));
}

// Queries made again and again while a volume does not answer share the one question already
// waiting for it: one stuck thread for that volume, however many queries; every query that
// shares it lists the volume once it answers.
TEST(volumes, perguntas_a_um_volume_parado_nao_se_acumulam) {
    midia_teste fat16(tipo_midia::fat16);
    EXIGIR_MIDIA(fat16);
    const QString raiz = fat16.ponto_montagem();
    daemon_parado parado(fat16.pid_daemon());
    ASSERT_TRUE(parado.parado());
    auto primeira = std::make_unique<consulta_volumes>();
    ASSERT_FALSE(primeira->esperar(std::chrono::milliseconds(300)));
    primeira.reset();
    // The threads of the volumes that answered end soon after their answer.
    const auto sem_mais_que = [](int limite) {
        for (int i = 0; i < 1000 && threads_do_processo() > limite; ++i) QThread::msleep(10);
        return threads_do_processo();
    };
    // Other programs' volumes may stop answering meanwhile, each holding a thread of its own: a
    // little room for them, far below a thread per query.
    constexpr int volumes_alheios = 2;
    const int com_uma_presa = sem_mais_que(2);
    std::vector<std::unique_ptr<consulta_volumes>> consultas;
    for (int i = 0; i < 10; ++i) {
        consultas.push_back(std::make_unique<consulta_volumes>());
        consultas.back()->esperar(std::chrono::milliseconds(100));
        EXPECT_TRUE(consultas.back()->sem_resposta().contains(raiz));
    }
    consultas.push_back(std::make_unique<consulta_volumes>(raiz, consulta_volumes::so_o_caminho{}));
    EXPECT_FALSE(consultas.back()->esperar(std::chrono::milliseconds(100)));
    EXPECT_LE(sem_mais_que(com_uma_presa), com_uma_presa + volumes_alheios);

    parado.retomar();
    // A volume of another program that stopped answering keeps a query of every volume from
    // completing: only this volume's answer is waited for.
    const auto listado = [&](const consulta_volumes& consulta) {
        const QVector<volume_destino> v = consulta.volumes();
        return std::any_of(v.begin(), v.end(),
                           [&](const volume_destino& x) { return x.raiz == raiz; });
    };
    for (const auto& consulta : consultas) {
        for (int i = 0; i < 3000 && !listado(*consulta); ++i) QThread::msleep(10);
        EXPECT_TRUE(listado(*consulta));
    }
}
