#include "documents/parcenosana/AkcijuImportsXLS.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/parcenosana/LapasSunas.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include <QFileInfo>
#include <algorithm>

namespace {

ParcenKluda aiKluda(const char* atslega, const char* teksts, const char* fokuss) {
    return ParcenKluda{TranslateLine(QStringLiteral("AkcijuImportsXLS"), QString::fromLatin1(atslega),
                                     QString::fromUtf8(teksts)),
                       QString::fromLatin1(fokuss), 0};
}

QDate aiDatums(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = SunasTeksts(v);
    if (t.isEmpty() || t <= QLatin1String("0")) return {};
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t.left(10), QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

// Sorting cells of one column: dates and numbers by value, the rest as text.
bool aiMazaks(const QVariant& a, const QVariant& b) {
    const QDate da = aiDatums(a), db = aiDatums(b);
    if (da.isValid() && db.isValid()) return da < db;
    const auto na = SunasSkaitlis(a), nb = SunasSkaitlis(b);
    if (na && nb) return *na < *nb;
    return SunasTeksts(a) < SunasTeksts(b);
}

int aiPreceParArtikulu(const QString& artikuls) {
    QString iepakojums;
    return AtrastPreciPecArtikula(GalvenaisSavienojums(), artikuls, iepakojums);
}

} // namespace

AkcijuImportaRezultats AkcijuImports(const QString& fails, const AkcijuImportaKolonnas& k,
                                     const std::vector<int>& nodalas,
                                     const std::function<void(const QString&, bool)>& zurnals) {
    AkcijuImportaRezultats r;
    auto zinot = [&](const QString& t, bool jauna) {
        if (zurnals) zurnals(t, jauna);
    };
    if (k.Artikuls <= 0)
        r.kluda = aiKluda("btImportsClick1", "Nav ievadīta artikula kolonna !!!", "edArtikuls");
    else if (k.Cena <= 0)
        r.kluda = aiKluda("btImportsClick2", "Nav ievadīta cenas kolonna !!!", "edCena");
    else if (fails.trimmed().isEmpty())
        r.kluda = aiKluda("btImportsClick3", "Nav izvēlēts fails !!!", "edFileName");
    else if (!QFileInfo::exists(fails))
        r.kluda = aiKluda("btImportsClick4", "Norādītais fails nav atrasts !!!", "edFileName");
    else if (nodalas.empty())
        r.kluda = aiKluda("btImportsClick5", "Iezīmējat kaut vai vienu nodaļu !!!", "trNodalas");
    if (r.kluda) return r;

    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(fails, {}, lapa, &kluda)) throw core::Error(kluda);
    QVector<QVector<QVariant>> rindas = lapa.rows;
    // rows of one promotion come together: sorted by the key columns when they are given
    std::vector<int> kartiba;
    if (k.IepCenaDatumsNo > 0 && k.IepCenaDatumsLidz > 0 && k.AkcijaNo > 0 && k.AkcijaLidz > 0 &&
        k.AkcijaVeids > 0)
        kartiba = {k.IepCenaDatumsNo, k.IepCenaDatumsLidz, k.AkcijaNo, k.AkcijaLidz, k.AkcijaVeids};
    else if (k.AkcijaNo > 0 && k.AkcijaLidz > 0 && k.AkcijaVeids > 0)
        kartiba = {k.AkcijaNo, k.AkcijaLidz, k.AkcijaVeids};
    if (!kartiba.empty())
        std::stable_sort(rindas.begin(), rindas.end(),
                         [&](const QVector<QVariant>& a, const QVector<QVariant>& b) {
                             for (int n : kartiba) {
                                 if (aiMazaks(LapasSuna(a, n), LapasSuna(b, n))) return true;
                                 if (aiMazaks(LapasSuna(b, n), LapasSuna(a, n))) return false;
                             }
                             return false;
                         });

    zinot(QStringLiteral("Sākam importu no ") + lapa.name + QStringLiteral("..."), true);
    const QDate sodien = QDate::currentDate();
    TO_parcpvTable w;
    for (int nodala : nodalas) {
        zinot(QStringLiteral("Nodaļa ") +
                  GetNotUseString(QStringLiteral("N_DEPART"), nodala, QStringLiteral("GNOS")),
              true);
        zinot({}, true);
        QStringList tekosaAtslega;
        bool irAkts = false;
        int nr = 0;
        for (const QVector<QVariant>& rinda : rindas) {
            if (++nr % 20 == 0) zinot(QStringLiteral("Rinda : %1").arg(nr), false);
            const QString artikuls = SunasTeksts(LapasSuna(rinda, k.Artikuls));
            if (artikuls.isEmpty()) continue;
            try {
                QStringList atslega;
                for (int n :
                     {k.IepCenaDatumsNo, k.IepCenaDatumsLidz, k.AkcijaNo, k.AkcijaLidz, k.AkcijaVeids})
                    atslega << SunasTeksts(LapasSuna(rinda, n));
                if (!irAkts || atslega != tekosaAtslega) {
                    w.Saglabat(); // the act before is whole
                    w.PZ_VEIDS = 0;
                    w.AKCIJAS_VEIDS = atslega.at(4);
                    w.AKCIJA_IEPC_NO = w.AKCIJA_IEPC_LIDZ = w.AKCIJA_NO = w.AKCIJA_LIDZ =
                        rakstitaji::NullesDatums();
                    const std::pair<int, QDate*> datumi[] = {{k.IepCenaDatumsNo, &w.AKCIJA_IEPC_NO},
                                                             {k.IepCenaDatumsLidz, &w.AKCIJA_IEPC_LIDZ},
                                                             {k.AkcijaNo, &w.AKCIJA_NO},
                                                             {k.AkcijaLidz, &w.AKCIJA_LIDZ}};
                    for (const auto& [n, d] : datumi) {
                        const QDate x = n > 0 ? aiDatums(LapasSuna(rinda, n)) : QDate();
                        if (x.isValid()) *d = x, w.PZ_VEIDS = 1;
                    }
                    w.ISNODALA = nodala;
                    w.DATUMS = sodien;
                    w.NR_PAVADZ = QStringLiteral("IMP.") + sodien.toString(QStringLiteral("dd.MM.yyyy"));
                    w.O_PARCPVInsert();
                    tekosaAtslega = atslega;
                    irAkts = true;
                    ++r.akti;
                }
                w.ARTIKULS = artikuls;
                w.ARTIKULS2.clear();
                w.ISPRECE = 0;
                w.GNOS = k.Nosaukums > 0 ? SunasTeksts(LapasSuna(rinda, k.Nosaukums)) : QString();
                w.LITRAZA = k.Litraza > 0 ? SunasSkaitlis(LapasSuna(rinda, k.Litraza)).value_or(0) : 0;
                const int prece = aiPreceParArtikulu(artikuls);
                w.DAUDZUMS = 1;
                if (k.DaudzTekAtlik && prece != 0) {
                    const double atlikums = TekosaisAtlikums(prece, nodala, QStringLiteral("K"));
                    if (atlikums > 0) w.DAUDZUMS = atlikums;
                }
                const auto iep = k.IepCena > 0 ? SunasSkaitlis(LapasSuna(rinda, k.IepCena)) : std::nullopt;
                w.NEWIEPCENA = iep.value_or(0);
                w.NEWIEPCENA_NO =
                    w.NEWIEPCENA > 0 && prece != 0
                        ? GetNotUseFloat(QStringLiteral("N_KLPREC"), prece, QStringLiteral("NEWIEPCENA"))
                        : 0;
                w.CENA_UZ = SunasSkaitlis(LapasSuna(rinda, k.Cena)).value_or(0);
                w.CENA_NO = w.CENA_UZ > 0 ? NodalasCena(artikuls, 0, nodala, sodien) : 0;
                w.KADA_CENA = 1;
                w.MainitCenas = false;
                w.O_PARCPRInsert();
                ++r.rindas;
            } catch (const core::Error& e) {
                r.kludas << TranslateLine(QStringLiteral("TAkcijuImportsXLS"),
                                          QStringLiteral("btImportsClickM1"),
                                          QStringLiteral("Kļūda importējot datus artikulam")) +
                                QLatin1Char(' ') + artikuls + QLatin1Char('\n') + QString::fromUtf8(e.what());
            }
        }
        w.Saglabat();
    }
    zinot(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("Imports1"),
                        QStringLiteral("Imports pabeigts !!!")),
          true);
    return r;
}
