/*
 * Holds the single table of file-system types and looks up rows by statfs number or by mount-table
 * name, each as a linear search that returns the first matching row. sistema_pelo_nome adds
 * substring rules for names the table does not list. tipo_aceita_copia turns a row's role into a
 * yes or no for copying to that type.
 */
#include "platform/tabela_sistemas.h"

#include <algorithm>
#include <iterator>

namespace korvan {

namespace {

using F = sistema_midia;
using P = papel_sistema;

// Rows are searched in order, so where several share a number the first one wins. The ext number
// gives the "ext2" row and the FAT number gives the "vfat" row. A 0 number is never matched, so
// those rows are found by name only.
const tipo_sistema tabela[] = {
    {"ext2", 0xEF53UL, F::diferencia_caixa, P::disco_do_nucleo},
    {"ext3", 0xEF53UL, F::diferencia_caixa, P::disco_do_nucleo},
    {"ext4", 0xEF53UL, F::diferencia_caixa, P::disco_do_nucleo},
    {"vfat", 0x4d44UL, F::fat, P::disco_do_nucleo},
    {"msdos", 0x4d44UL, F::fat, P::disco_do_nucleo},
    {"exfat", 0x2011BAB0UL, F::exfat, P::disco_do_nucleo},
    {"ntfs3", 0x7366746eUL, F::ntfs, P::disco_do_nucleo},
    {"ntfs", 0x5346544eUL, F::ntfs, P::comum},
    {"btrfs", 0x9123683EUL, F::diferencia_caixa, P::disco_do_nucleo},
    {"xfs", 0x58465342UL, F::diferencia_caixa, P::disco_do_nucleo},
    {"f2fs", 0xF2F52010UL, F::diferencia_caixa, P::disco_do_nucleo},
    {"tmpfs", 0x01021994UL, F::diferencia_caixa, P::comum},
    {"overlay", 0x794c7630UL, F::diferencia_caixa, P::comum},
    {"reiserfs", 0, F::diferencia_caixa, P::comum},
    {"jfs", 0, F::diferencia_caixa, P::comum},
    {"nilfs2", 0, F::diferencia_caixa, P::comum},
    {"ramfs", 0, F::diferencia_caixa, P::comum},
    {"zfs", 0, F::diferencia_caixa, P::comum},
    {"bcachefs", 0, F::diferencia_caixa, P::comum},
    {"ubifs", 0, F::diferencia_caixa, P::comum},
    {"erofs", 0, F::diferencia_caixa, P::comum},
    {"fuse", 0x65735546UL, F::desconhecido, P::fuse},
    {"proc", 0x9fa0UL, F::desconhecido, P::pseudo},
    {"sysfs", 0x62656572UL, F::desconhecido, P::pseudo},
    {"debugfs", 0x64626720UL, F::desconhecido, P::pseudo},
    {"tracefs", 0x74726163UL, F::desconhecido, P::pseudo},
    {"securityfs", 0x73636673UL, F::desconhecido, P::pseudo},
    {"cgroup", 0x27e0ebUL, F::desconhecido, P::pseudo},
    {"cgroup2", 0x63677270UL, F::desconhecido, P::pseudo},
    {"configfs", 0x62656570UL, F::desconhecido, P::pseudo},
    {"efivarfs", 0xde5e81e4UL, F::desconhecido, P::pseudo},
    {"pstore", 0x6165676cUL, F::desconhecido, P::pseudo},
    {"bpf", 0xcafe4a11UL, F::desconhecido, P::pseudo},
    {"devtmpfs", 0, F::desconhecido, P::pseudo},
    {"devpts", 0, F::desconhecido, P::pseudo},
    {"mqueue", 0, F::desconhecido, P::pseudo},
    {"hugetlbfs", 0, F::desconhecido, P::pseudo},
    {"fusectl", 0, F::desconhecido, P::pseudo},
    {"autofs", 0, F::desconhecido, P::pseudo},
    {"binfmt_misc", 0, F::desconhecido, P::pseudo},
    {"rpc_pipefs", 0, F::desconhecido, P::pseudo},
    {"nsfs", 0, F::desconhecido, P::pseudo},
    {"squashfs", 0, F::desconhecido, P::somente_leitura},
    {"iso9660", 0, F::desconhecido, P::otico},
    {"udf", 0, F::desconhecido, P::otico},
    {"CDFS", 0, F::desconhecido, P::otico},
};

}  // namespace

const tipo_sistema* tipo_pelo_magico(unsigned long magico) {
    // 0 marks a row with no number, and a failed statfs is read as 0 by the probe, so 0 must find
    // nothing.
    if (magico == 0) return nullptr;
    const auto achado = std::find_if(std::begin(tabela), std::end(tabela),
                                     [&](const tipo_sistema& t) { return t.magico == magico; });
    return achado == std::end(tabela) ? nullptr : achado;
}

const tipo_sistema* tipo_pelo_nome(const QString& nome) {
    const auto achado =
        std::find_if(std::begin(tabela), std::end(tabela), [&](const tipo_sistema& t) {
            // Case is ignored, so "cdfs" finds the "CDFS" row, but the whole name must match, so
            // "fuse.fusefat" finds no row.
            return nome.compare(QLatin1String(t.nome), Qt::CaseInsensitive) == 0;
        });
    return achado == std::end(tabela) ? nullptr : achado;
}

sistema_midia sistema_pelo_nome(const QString& nome) {
    // FUSE drivers and Windows name them their own way ("fuse.fusefat", "FAT32", "exFAT").
    const QString t = nome.toLower();
    // exfat is tested before fat because "exfat" contains "fat". So "fuse.fusefat" gives fat and
    // "ntfs3" gives ntfs. "ext4" falls through to the table and gives diferencia_caixa, while
    // "fuseblk" matches no row and gives desconhecido.
    if (t.contains(QLatin1String("exfat"))) return sistema_midia::exfat;
    if (t.contains(QLatin1String("fat")) || t == QLatin1String("msdos")) return sistema_midia::fat;
    if (t.contains(QLatin1String("ntfs"))) return sistema_midia::ntfs;
    const tipo_sistema* tipo = tipo_pelo_nome(t);
    return tipo ? tipo->familia : sistema_midia::desconhecido;
}

bool tipo_aceita_copia(const QString& nome) {
    const tipo_sistema* tipo = tipo_pelo_nome(nome);
    // A name the table does not know is accepted, so "fuse.fusefat" passes while "squashfs",
    // "iso9660" or "proc" do not.
    return !tipo || (tipo->papel != papel_sistema::pseudo && tipo->papel != papel_sistema::otico &&
                     tipo->papel != papel_sistema::somente_leitura);
}

}  // namespace korvan
