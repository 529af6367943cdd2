/*
 * Turns a list of sold items into one order per buyer. PemblorRindas reads and checks the rows,
 * PemblorGrupa derives the goods group from the file name, and ImportsNoPemblor sorts the rows so
 * that each buyer forms one run. For each run it opens a save scope, writes the header, a parcel
 * line and the item lines, and commits. Messages about left-out items wait in a list until that
 * commit, and pemblorPrece supplies the goods of each item inside the same scope.
 */
#include "documents/pasutijumi/PasutijumuImportsPemblor.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/output/PavadzimesXlsx.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace {

// The goods of an item in the file's group, created as a service when there is none.
int pemblorPrece(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const QString& nosaukums,
                 const QString& artikuls, int grupa, double cena) {
    // Goods match only when name, article and group all agree. COALESCE lets goods stored with a
    // null article match an item without one, and the lowest key wins among duplicates.
    const auto atrast = [&] {
        return db::scalar<int>(c,
                               QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE GNOS = :G AND "
                                              "COALESCE(ARTIKULS, '') = :A AND ISPRGRUPA = :GR ORDER BY ISN"),
                               {{"G", nosaukums}, {"A", artikuls}, {"GR", grupa}}, 0);
    };
    // Goods found here are returned untouched: `cena` goes only into new goods, while the order
    // line carries its own price.
    if (const int isn = atrast()) return isn;
    TN_KlprecInfo p(c, l, f, 0);
    p.ARTIKULS = artikuls;
    p.GNOS = nosaukums;
    p.ISPRGRUPA = grupa;
    p.NODOKLIS = f.DEF_PVN;
    p.MERVIENIBA = QStringLiteral("gab.");
    p.PARDCENA1 = cena;
    p.IevietotPreci();
    // without the right to add goods the line gets the not-defined goods, which stays as it is
    if (p.ISN <= 1) return p.ISN;
    // The service mark is set by a separate update once the insert has given the key. The caller's
    // scope is still open, so undoing the order undoes the new goods too.
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET PAKALPOJ = 'T' WHERE ISN = :I"));
    q.setParam(u"I", p.ISN);
    q.exec();
    return p.ISN;
}

} // namespace

std::vector<PemblorRinda> PemblorRindas(const office::SheetTable& t, const QString& vards) {
    std::vector<PemblorRinda> rindas;
    for (qsizetype i = 0; i < t.rows.size(); ++i) {
        const QVector<QVariant>& r = t.rows[i];
        // The values follow the declaration order of PemblorRinda, columns A to F. The second
        // addition comes before the first there, so changing the order of the members would
        // silently swap them.
        PemblorRinda p{gramatasTeksts(r.value(0)),
                       gramatasTeksts(r.value(1)),
                       gramatasTeksts(r.value(2)),
                       gramatasTeksts(r.value(3)),
                       gramatasTeksts(r.value(4)),
                       gramatasTeksts(r.value(5)),
                       std::nullopt};
        // Such rows are skipped and reading goes on, so gaps in the sheet do no harm. The test
        // comes before the price is read, because the title row has no number there and would
        // refuse the file.
        if (p.pircejs.isEmpty() || p.pircejs == u"VĀRDS, UZVĀRDS" || p.nosaukums.isEmpty()) continue;
        // Without a title row handled by the reader, index 0 is row 1, hence i + 1.
        p.cena = core::outerCellNumber(r.value(6), {vards, int(i + 1)}, QStringLiteral("cena"),
                                       core::OuterNumber::Price);
        rindas.push_back(std::move(p));
    }
    return rindas;
}

QString PemblorNevarSakt(bool jauns, int nodala, int agents) {
    if (!jauns) return QStringLiteral("Lai importētu datus jābūt 'Jauns' režīmā !!!");
    // Department 1 counts as not chosen, whereas agent 1 is accepted. The first condition that
    // fails gives the message.
    if (nodala <= 1) return QStringLiteral("Nav izvēlēta nodaļa !!!");
    if (agents <= 0) return QStringLiteral("Nav izvēlēts aģents !!!");
    return {};
}

QString PemblorGrupa(const QString& fails) {
    const QString vards = QFileInfo(fails).fileName();
    const qsizetype i = vards.indexOf(QLatin1Char('_'));
    // "ABC_2.xlsx" gives "ABC", but "ABC.xlsx" has no underscore and stays whole, extension
    // included.
    return i >= 0 ? vards.left(i) : vards;
}

PemblorImportaIznakums ImportsNoPemblor(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                        const QString& fails, const PemblorSakums& s,
                                        const std::function<void(const QString&)>& zinot,
                                        ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    PemblorImportaIznakums iz;
    QStringList atliktas; // shown once the order being written is saved or undone
    try {
        office::SheetTable t;
        QString kluda;
        if (!office::SheetReader::readSheetByPosition(fails, QStringLiteral("Sheet1"), t, &kluda))
            throw core::Error(kluda);
        std::vector<PemblorRinda> rindas = PemblorRindas(t, QFileInfo(fails).fileName());
        const QString grupasVards = PemblorGrupa(fails);
        int grupa = 0;
        {
            // The group has its own scope, committed before the first order, so undoing a later
            // order does not take it away.
            db::SaveScope save(c);
            grupa = PrecuGrupaAtrastVaiIevietot(c, l, grupasVards, QString(), QString(), 0);
            save.commit();
        }
        if (grupa <= 0) throw core::Error(QStringLiteral("Neizdevās izveidot preču grupu ") + grupasVards);

        // one buyer's rows together wherever they stand; names differing in case stay apart
        std::stable_sort(rindas.begin(), rindas.end(), [](const PemblorRinda& a, const PemblorRinda& b) {
            const int i = a.pircejs.compare(b.pircejs, Qt::CaseInsensitive);
            // "Anna" and "anna" compare equal in the first step, and this one separates them, so
            // each spelling forms an unbroken run for the exact comparison in the loop below. The
            // stable sort keeps a buyer's items in sheet order.
            return i != 0 ? i < 0 : a.pircejs.compare(b.pircejs) < 0;
        });

        gaita.setRange(int(rindas.size()));
        // No step here: the inner loop moves `i` past the buyer's rows. It runs at least once,
        // since the first row matches its own buyer.
        for (size_t i = 0; i < rindas.size();) {
            const QString pircejs = rindas[i].pircejs;
            // Opened before the buyer is looked up, so a buyer or goods added for this order
            // vanish with it if it fails.
            db::SaveScope vieniba(c);
            TO_paspavTable p(c, l);
            // The counter follows the orders saved so far: with group "ABC" the third is "ABC003"
            // and the thousandth "ABC1000".
            p.NR_PAVADZ = grupasVards + QStringLiteral("%1").arg(iz.pasutijumi + 1, 3, 10, QLatin1Char('0'));
            p.PZ_SERIJA = s.serija;
            p.DATUMS = s.datums;
            p.DAT_PIEGADE = s.piegade;
            p.ISNODALA = s.nodala;
            p.ISAGENTS = s.agents;
            p.ISKLIENT = PircejsPecNosaukuma(c, l, pircejs, true);
            const int masina = db::scalar<int>(
                c, QStringLiteral("SELECT ISMASINA FROM N_KLIENT WHERE ISN = :K"), {{"K", p.ISKLIENT}}, 0);
            // A buyer without a vehicle key of at least 1 gets 1.
            p.ISMASINA = masina >= 1 ? masina : 1;
            p.PIEGADPIRCEJS = 2;
            p.PZ_BLOK = false;
            p.OperacijuPiezimes = QStringLiteral("No PEMBLOR XLSX faila");
            p.O_PASPAVInsert();
            {
                TN_KlprecInfo omniva(c, l, f, QStringLiteral("Omniva"), 1);
                p.ISPRECE = 0;
                p.ARTIKULS = QStringLiteral("Omniva");
                p.PIEZIMES.clear();
                p.DAUDZUMS = 1;
                p.APSTIPRIN_DAUDZ = 1;
                // When the goods are not found the parcel line is still written, at price 0.
                p.CENA = omniva.ISN > 0 ? omniva.PARDCENA1 : 0;
                p.CenaArPVN = true;
                p.O_PASPRCInsert();
            }
            for (; i < rindas.size() && rindas[i].pircejs == pircejs; ++i) {
                gaita.tick();
                const PemblorRinda& r = rindas[i];
                const QString neder = QStringLiteral("Nav korekta cena N.PK. ") + r.npk +
                                      QStringLiteral(", rinda tiek ignorēta");
                // an empty price leaves the row out before any goods is made for it
                const std::optional<double> cena = r.cena;
                // The row is only skipped, so a buyer whose items all lack a price still gets an
                // order with the parcel line.
                if (!cena) {
                    atliktas << neder;
                    ++iz.izlaistas;
                    continue;
                }
                // An article under three characters is dropped and a longer one cut to 25, so "AB"
                // is searched and stored as empty.
                const QString artikuls = r.artikuls.size() < 3 ? QString() : r.artikuls.left(25);
                QString nosaukums = r.nosaukums;
                // "Cup" with additions "red" and "large" becomes "Cup RED large". The text is
                // joined and cut to 250 before the lookup, so search and insert use the same name
                // and a repeated item finds the goods made earlier.
                if (!r.papildinajums1.isEmpty()) nosaukums += QLatin1Char(' ') + r.papildinajums1.toUpper();
                if (!r.papildinajums2.isEmpty()) nosaukums += QLatin1Char(' ') + r.papildinajums2;
                nosaukums = nosaukums.left(250);
                p.ISPRECE = pemblorPrece(c, l, f, nosaukums, artikuls, grupa, *cena);
                // The goods are already known by key; without this the article of the parcel line
                // or of an earlier line would remain in the writer.
                p.ARTIKULS.clear();
                p.CENA = *cena;
                p.CenaArPVN = true;
                p.PIEZIMES = r.npk;
                p.DAUDZUMS = 1;
                p.APSTIPRIN_DAUDZ = 1;
                // Only db::Error is absorbed here. Other failures and a stop leave both loops, and
                // the whole order is undone.
                try {
                    p.O_PASPRCInsert();
                } catch (const db::Error&) {
                    // the writer undid the line alone; the order goes on without it
                    atliktas << neder;
                    ++iz.izlaistas;
                }
            }
            p.Saglabat();
            // The commit comes before the count and the messages, so what the user is told about
            // is already kept.
            vieniba.commit();
            ++iz.pasutijumi;
            for (const QString& z : std::as_const(atliktas))
                zinot(z);
            atliktas.clear();
        }
    } catch (const core::Cancelled&) {
        iz.partraukts = true;
        // The waiting messages belong to the undone order, so they are dropped and the report
        // stands alone.
        atliktas.clear();
        zinot(PasutijumuImportsPartraukts(iz.pasutijumi));
    } catch (const core::Error& e) {
        iz.partraukts = true;
        atliktas.clear();
        zinot(
            IzklajlapasImportaKluda(QStringLiteral("PastjumuimportsnoPemblorXLSXfaila1Click"), e.message()));
    }
    return iz;
}
