/*
 * Describes the posting maps as data and reads, saves and deletes their rows by those
 * descriptions. A map is built on its first use and then shared; it names the table, the columns a
 * save writes and the grid columns, and the editing window lays itself out from the same lists.
 * The three database functions first pass the map's table through kartesTabula, because the name
 * becomes part of the SQL text. Saving and deleting then ask for the user's right before they
 * touch the database.
 */
#include "settings/KontesanasKartes.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDate>
#include <deque>

namespace {
// The closing columns shared by the sales, receipt and transfer maps. The reverse VAT map lists
// its own TIPS, PAMATS and OPERACIJA instead, as it has no deposit packaging columns.
std::vector<KontesanasKarte::Lauks> kartesKopejie() {
    return {{"TIPS", "Tips", 800},
            {"PAMATS", "Pamatojums", 800},
            {"OPERACIJA", "Finansu operācija", 800},
            {"DEPOZITATARA_D", "Depozīta tara D", 120},
            {"DEPOZITATARA_K", "Depozīta tara K", 120}};
}

// Makes the account columns of one posting from a prefix. "PARD_12" with arPvn gives PARD_12_D,
// PARD_12_K and PARD_12_PVN, captioned with the given text plus " D", " K" and " PVN"; without
// arPvn the last one is left out. The same length applies to the whole group.
std::vector<KontesanasKarte::Lauks> kartesKonti(const char* virsraksts, const char* prefikss, bool arPvn,
                                                int garums) {
    // Lauks holds bare char pointers. A deque does not move its elements on push_back and nothing
    // is removed from this one, so the constData pointers taken below stay valid until the program
    // ends.
    static std::deque<QByteArray> vardi; // the names outlive the calls: the maps keep pointers
    std::vector<KontesanasKarte::Lauks> out;
    for (const char* beigas : {"_D", "_K", "_PVN"}) {
        if (!arPvn && QByteArray(beigas) == "_PVN") continue;
        vardi.push_back(QByteArray(prefikss) + beigas);
        vardi.push_back(QByteArray(virsraksts) + (QByteArray(beigas) == "_D"   ? " D"
                                                  : QByteArray(beigas) == "_K" ? " K"
                                                                               : " PVN"));
        // The column name was pushed just before its caption, so it is the last but one element.
        out.push_back({vardi[vardi.size() - 2].constData(), vardi.back().constData(), garums});
    }
    return out;
}

void kartesPievienot(std::vector<KontesanasKarte::Lauks>& kur,
                     const std::vector<KontesanasKarte::Lauks>& ko) {
    kur.insert(kur.end(), ko.begin(), ko.end());
}

// The table a map names, when it is one of the posting maps' own tables (the returns' map is the
// accounting export's): the name goes into the statements' text, so no other table can be written.
QString kartesTabula(const KontesanasKarte& k) {
    static const QStringList tabulas{QStringLiteral("O_IZRKONTI"), QStringLiteral("O_PAVADZKONTI"),
                                     QStringLiteral("O_PARVKONTI"), QStringLiteral("O_QUIVOKONTI"),
                                     QStringLiteral("O_ATGRKONTI")};
    // A null table name becomes an empty string, which is not in the list, so it is refused like
    // an unknown table.
    const QString t = k.tabula ? QString::fromLatin1(k.tabula) : QString();
    if (!tabulas.contains(t)) throw core::Error(QStringLiteral("Nezināma kontēšanas tabula: ") + t);
    return t;
}

// The text of the log row for a save and a deletion: the name "Prece" in department 3 gives "Prece
// Isnodala=3".
QString kartesPiezime(const KartesRinda& r) {
    return r.lauks(QStringLiteral("GNOS")).toString() + QStringLiteral(" Isnodala=") +
           r.lauks(QStringLiteral("ISNODALA")).toString();
}
} // namespace

// NODALA and APM_VEIDS, which KartesRindas adds from joined tables, are not listed here: they are
// not columns of the map's table and must stay out of a save.
QStringList KontesanasKarte::kolonnas() const {
    QStringList k{QStringLiteral("GNOS"), QStringLiteral("ISNODALA")};
    k << (arApmaksuVeidu ? QStringLiteral("ISAPMAKSVEIDS") : QStringLiteral("VISAS_NODALAS"));
    for (const Lauks& l : lauki)
        k << QString::fromLatin1(l.kolonna);
    return k;
}

const KontesanasKarte& IzrakstisanasKarte() {
    static const KontesanasKarte k = [] {
        // The members are filled by position, and several neighbours have the same type. A change
        // of their order in the struct would compile and still swap the texts or the two flags.
        KontesanasKarte m{"O_IZRKONTI",
                          "IzrakstisanasKontesana",
                          "Izrakstišanas kontēšana",
                          "Vai tiešām vēlaties dzēst grāmatojumu ?",
                          false,
                          false,
                          {},
                          {}};
        kartesPievienot(m.lauki, kartesKonti("Pašizmaksa", "IEP", false, 30));
        // The column prefix and the rate in the caption are separate things: PARD_18 is the column
        // group shown as 21%. The prefix must match the table, whatever the caption says.
        kartesPievienot(m.lauki, kartesKonti("Pārd.cenās ar 21% PVN", "PARD_18", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Pārd.cenās ar 12% PVN", "PARD_12", true, 120));
        kartesPievienot(m.lauki, kartesKonti("Pārd.cenās ar 5% PVN", "PARD_5", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Pārd.cenās ar 0 % PVN", "PARD_0", false, 30));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: ar 21% PVN", "PARDVAL_21", true, 120));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: ar 12% PVN", "PARDVAL_12", true, 120));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: ar 5 % PVN", "PARDVAL_5", true, 120));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: ar 0 % PVN", "PARDVAL_0", false, 120));
        m.lauki.push_back({"TIPS_PASIZM", "Tips - pašizmaksai", 800});
        // The length -1 marks a column that holds "T" or "F"; the window gives it a check box
        // instead of a text field.
        m.lauki.push_back({"IZRNEPIESK", "Izrakstīšanā nepiešķirt grāmatojumus P/Z galvā", -1});
        kartesPievienot(m.lauki, kartesKopejie());
        // The grid shows the 13 purchase and sales accounts; the currency accounts and the rest
        // are seen in the edit controls. The names must be columns of the query's result, since
        // the grid looks its values up by them.
        for (const char* r :
             {"IEP_D", "IEP_K", "PARD_18_D", "PARD_18_K", "PARD_18_PVN", "PARD_12_D", "PARD_12_K",
              "PARD_12_PVN", "PARD_5_D", "PARD_5_K", "PARD_5_PVN", "PARD_0_D", "PARD_0_K"})
            m.rezgaKolonnas << QString::fromLatin1(r);
        return m;
    }();
    return k;
}

const KontesanasKarte& SanemsanasKarte() {
    static const KontesanasKarte k = [] {
        KontesanasKarte m{"O_PAVADZKONTI",
                          "SanemsanasKontesana",
                          "Saņemšanas kontēšana",
                          "Vai tiešām vēlaties dzēst šo ierakstu ?",
                          true,
                          false,
                          {},
                          {}};
        // This map leaves rezgaKolonnas empty, so its grid has just the name and the department.
        kartesPievienot(m.lauki, kartesKonti("Prece ar 21% PVN", "PRECE_18", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Prece ar 12% PVN", "PRECE_12", true, 120));
        kartesPievienot(m.lauki, kartesKonti("Prece ar 5% PVN", "PRECE_5", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Prece ar 0 % PVN", "PRECE_0", false, 30));
        kartesPievienot(m.lauki, kartesKonti("Transporta izmaksas", "TRANSP", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Taras izmaksas", "TARA", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: prece ar 21% PVN", "PRECEVAL_18", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: prece ar 12% PVN", "PRECEVAL_12", true, 120));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: prece ar 5% PVN", "PRECEVAL_5", true, 30));
        kartesPievienot(m.lauki, kartesKonti("Valūtā: prece ar 0 % PVN", "PRECEVAL_0", false, 30));
        kartesPievienot(m.lauki, kartesKonti("ES darījumi: prece summa", "SAN_ES", false, 30));
        // Here _PVN belongs to the prefix: the call gives SAN_ES_PVN_D and SAN_ES_PVN_K. Passing
        // true would add a column SAN_ES_PVN_PVN to the save.
        kartesPievienot(m.lauki, kartesKonti("ES darījumi: zovade PVN", "SAN_ES_PVN", false, 30));
        kartesPievienot(m.lauki, kartesKonti("ES darījumi: reversais PVN", "SAN_ES_REV", false, 30));
        kartesPievienot(m.lauki, kartesKopejie());
        return m;
    }();
    return k;
}

const KontesanasKarte& ParvietosanasKarte() {
    static const KontesanasKarte k = [] {
        KontesanasKarte m{"O_PARVKONTI",
                          "ParvKonti",
                          "Pārvietošanas kontēšana",
                          "Vai tiešām vēlaties dzēst šo ierakstu ?",
                          true,
                          false,
                          {},
                          {}};
        // Four groups of two accounts and the five shared columns make 13 fields; kolonnas() puts
        // three more in front, so a save writes 16 columns.
        kartesPievienot(m.lauki, kartesKonti("Iepirkuma cena", "IEP", false, 30));
        kartesPievienot(m.lauki, kartesKonti("Iepirkuma cenas PVN", "IEP_PVN", false, 30));
        kartesPievienot(m.lauki, kartesKonti("Pārdošanas cena", "PARD", false, 30));
        kartesPievienot(m.lauki, kartesKonti("Pārdošanas cenas PVN", "PARD_PVN", false, 30));
        kartesPievienot(m.lauki, kartesKopejie());
        return m;
    }();
    return k;
}

const KontesanasKarte& ReversaPVNKarte() {
    static const KontesanasKarte k = [] {
        KontesanasKarte m{"O_QUIVOKONTI",
                          "ReverssPVNKonti",
                          "Reversā PVN kontēšana",
                          "Vai tiešām vēlaties dzēst šo ierakstu ?",
                          true,
                          true,
                          {},
                          {}};
        // These column names do not follow the prefix and suffix pattern of kartesKonti, so the
        // list is written out.
        m.lauki = {{"DEBETS", "Prece: debets", 120},
                   {"KREDITS", "Prece: kredīts", 120},
                   {"DEBETS_PVN", "PVN: debets", 120},
                   {"KREDITS_PVN", "PVN: kredīts", 120},
                   {"DEBETS_PVN_REV", "Reversais PVN: debets", 120},
                   {"KREDITS_PVN_REV", "Reversais PVN: kredīts", 120},
                   {"TIPS", "Tips", 800},
                   {"PAMATS", "Pamatojums", 800},
                   {"OPERACIJA", "Fin.operācija", 800}};
        // APM_VEIDS is the payment kind's name from the join in KartesRindas, not a field of the
        // map, so it has no caption in lauki and the window supplies one.
        m.rezgaKolonnas = {"APM_VEIDS",   "DEBETS",         "KREDITS",        "DEBETS_PVN",
                           "KREDITS_PVN", "DEBETS_PVN_REV", "KREDITS_PVN_REV"};
        return m;
    }();
    return k;
}

// The list runs by receipt (18), receipt with a negative sum (15), sale (17) and return (31), 81
// in all. The window stores the chosen text itself in GNOS and finds it again by that text, so a
// changed wording no longer selects the rows saved under the old one.
const QStringList& GramatojumuVeidi() {
    static const QStringList v = [] {
        QStringList out;
        const QStringList r = [] {
            QStringList x;
            for (int i = 1; i <= 9; ++i)
                x << QStringLiteral("R%1").arg(i);
            return x;
        }();
        const QString san = QStringLiteral("Saņemšana - ");
        // In "%1% PVN" the marker is %1 and the second percent sign stays, so "21" gives "Prece ar
        // 21% PVN". The arg call binds before the plus and works on the literal alone.
        for (const char* p : {"21", "12", "5", "0"})
            out << san + QStringLiteral("Prece ar %1% PVN").arg(QLatin1String(p));
        for (const QString& x : r)
            out << san + x;
        out << san + QStringLiteral("Transporta izmaksas") << san + QStringLiteral("Taras izmaksas")
            << san + QStringLiteral("ES darījumi") << san + QStringLiteral("ES darījumi ar >0% PVN")
            << san + QStringLiteral("depozīttara ar 0% PVN");
        for (const char* p : {"21", "12", "5", "0"})
            out << san + QStringLiteral("Summa<0 un Prece ar %1% PVN").arg(QLatin1String(p));
        for (const QString& x : r)
            out << san + QStringLiteral("Summa<0 un ") + x;
        // The negative group is shorter than the plain one: it has no transport, packaging or "ES
        // darījumi ar >0% PVN" entry.
        out << san + QStringLiteral("Summa<0 un ES darījumi")
            << san + QStringLiteral("Summa<0 un depozīttara ar 0% PVN");
        const QString izr = QStringLiteral("Izrakstīšana - ");
        out << izr + QStringLiteral("Pašizmaksa");
        for (const char* p : {"21", "12", "5", "0"})
            out << izr + QStringLiteral("Pārdošanas cenās ar %1% PVN").arg(QLatin1String(p));
        for (const QString& x : r)
            out << izr + x;
        out << izr + QStringLiteral("ES darījumi") << izr + QStringLiteral("ES darījumi ar >0% PVN")
            << izr + QStringLiteral("depozīttara ar 0% PVN");
        const QString atg = QStringLiteral("Atgriešana - ");
        for (const char* p : {"21", "12", "5", "0"})
            out << atg + QStringLiteral("Piegādātā prece ar %1% PVN").arg(QLatin1String(p));
        for (const char* p : {"21", "12", "5", "0"})
            out << atg + QStringLiteral("Izrakstītā prece ar %1% PVN").arg(QLatin1String(p));
        out << atg + QStringLiteral("Izrakstītā prece iepirkuma summa");
        for (const QString& x : r)
            out << atg + QStringLiteral("Piegādātā prece ") + x;
        for (const QString& x : r)
            out << atg + QStringLiteral("Izrakstītā prece ") + x;
        out << atg + QStringLiteral("Piegādātās zovade ES darījumi")
            << atg + QStringLiteral("Izrasktītās zovade ES darījumi")
            << atg + QStringLiteral("Piegādātā depozīttara ar 0% PVN")
            << atg + QStringLiteral("Izrasktītā depozīttara ar 0% PVN");
        return out;
    }();
    return v;
}

// The inner join drops rows whose department is missing, while the outer join keeps rows without a
// payment kind and leaves their APM_VEIDS null. ISN closes both sort orders, so rows with equal
// names keep a fixed order between readings.
QVector<KartesRinda> KartesRindas(db::Connection& c, const KontesanasKarte& k) {
    const QString t = kartesTabula(k);
    const QString sql =
        k.arApmaksuVeidu
            ? QStringLiteral(
                  "SELECT K.*, D.GNOS AS NODALA, A.NOSAUKUMS AS APM_VEIDS FROM %1 K "
                  "JOIN N_DEPART D ON D.ISN = K.ISNODALA "
                  "LEFT OUTER JOIN O_APMKONTI A ON A.ISN = K.ISAPMAKSVEIDS ORDER BY D.GNOS, K.GNOS, K.ISN")
                  .arg(t)
            : QStringLiteral("SELECT K.*, D.GNOS AS NODALA FROM %1 K JOIN N_DEPART D ON D.ISN = K.ISNODALA "
                             "ORDER BY K.GNOS, K.ISN")
                  .arg(t);
    db::Query q(c, sql);
    q.open();
    return LasitTabulasRindas(q);
}

// The checks run from table to right to name, and the first failure throws before anything is
// written. A zero key means a new row and asks for the right to add; another key asks for the
// right to edit. The row is taken by reference, so a default set here is seen by the caller.
int SaglabatKartesRindu(db::Connection& c, const KontesanasKarte& k, KartesRinda& r, const Lietotajs& l) {
    const QString t = kartesTabula(k);
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, r.isn == 0 ? Darbiba::Jauns : Darbiba::Labot);
    // The trim serves the test alone: a name of blanks is refused, but spaces around a real name
    // are not removed here.
    if (r.lauks(QStringLiteral("GNOS")).toString().trimmed().isEmpty())
        throw core::Error(QStringLiteral("Nav ievadīts nosaukums !!!"));
    // Without a department the row would fall out of the inner join in KartesRindas and never be
    // listed. It is set before kartesPiezime runs, so the log text names department 1 too.
    if (r.lauks(QStringLiteral("ISNODALA")).isNull()) r.lauki[QStringLiteral("ISNODALA")] = 1;
    return SaglabatTabulasRindu(c, t, k.kolonnas(), r, l.LietotajaVards, kartesPiezime(r));
}

// The row is deleted by r.isn alone, while the log text comes from the fields in r. The caller
// should therefore pass the row as it was read, not one with unsaved typing in it.
void DzestKartesRindu(db::Connection& c, const KontesanasKarte& k, const KartesRinda& r, const Lietotajs& l) {
    const QString t = kartesTabula(k);
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Dzest);
    // The log row and the deletion share this scope, so an exception before commit leaves neither
    // of them behind.
    db::SaveScope save(c);
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("D"), QString(), t, core::today(), r.isn,
                      kartesPiezime(r));
    db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE ISN=:ISN").arg(t));
    q.setParam(u"ISN", r.isn);
    q.exec();
    save.commit();
}
