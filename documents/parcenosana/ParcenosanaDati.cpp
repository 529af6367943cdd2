/*
 * Reads, checks, saves and deletes repricing acts and their lines, and feeds the two lists of the
 * register. The list part goes from ParcenFiltrs to SQL text with parameters and then into the
 * datasets O_PARCPV and O_PARCPR. The writing part asks for the user's rights, changes the rows
 * inside a save and adds the log row after the commit. ParbauditGalvu is a separate step that
 * SaglabatGalvu does not run itself, while InsertInParcenosana makes its own checks and may also
 * change the price in force.
 */
#include "documents/parcenosana/ParcenosanaDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QHash>
#include <cmath>

namespace {

QString pcTulkot(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("Parcenosana"), atslega, teksts);
}

QString pcFiltraAtslega() {
    return reg::root() + QStringLiteral("\\ParcenFiltrs");
}

// Sort columns of both lists: the grid's field name and the expression it sorts by.
const QHash<QString, QString>& pcAktuKolonnas() {
    // The keys are upper case because pcKartiba upper-cases the asked field before the lookup.
    // NODALA and N_DEPART.GNOS both lead to the department's name.
    static const QHash<QString, QString> k = {
        {QStringLiteral("DATUMS"), QStringLiteral("O_PARCPV.DATUMS")},
        {QStringLiteral("NR_PAVADZ"), QStringLiteral("O_PARCPV.NR_PAVADZ")},
        {QStringLiteral("NODALA"), QStringLiteral("N_DEPART.GNOS")},
        {QStringLiteral("N_DEPART.GNOS"), QStringLiteral("N_DEPART.GNOS")},
        {QStringLiteral("AKCIJA_BEIGAS"), QStringLiteral("O_PARCPV.AKCIJA_BEIGAS")},
        {QStringLiteral("AKCIJA_SAKUMS"), QStringLiteral("O_PARCPV.AKCIJA_SAKUMS")},
        {QStringLiteral("ISN"), QStringLiteral("O_PARCPV.ISN")},
        {QStringLiteral("IEVKODS"), QStringLiteral("O_PARCPV.IEVKODS")},
        // the shown period texts sort by their dates
        {QStringLiteral("SHAKCIJANO"), QStringLiteral("O_PARCPV.AKCIJA_NO")},
        {QStringLiteral("SHAKCIJALIDZ"), QStringLiteral("O_PARCPV.AKCIJA_LIDZ")},
        {QStringLiteral("SHIEPCENANO"), QStringLiteral("O_PARCPV.AKCIJA_IEPC_NO")},
        {QStringLiteral("SHIEPCENALIDZ"), QStringLiteral("O_PARCPV.AKCIJA_IEPC_LIDZ")},
    };
    return k;
}

const QHash<QString, QString>& pcRinduKolonnas() {
    static const QHash<QString, QString> k = {
        {QStringLiteral("ARTIKULS"), QStringLiteral("N_KLPREC.ARTIKULS")},
        {QStringLiteral("PRECE"), QStringLiteral("N_KLPREC.GNOS")},
        {QStringLiteral("DAUDZUMS"), QStringLiteral("O_PARCPR.DAUDZUMS")},
        {QStringLiteral("CENA_NO"), QStringLiteral("O_PARCPR.CENA_NO")},
        {QStringLiteral("CENA_UZ"), QStringLiteral("O_PARCPR.CENA_UZ")},
        {QStringLiteral("STARPIBA"),
         QStringLiteral("(O_PARCPR.CENA_UZ - O_PARCPR.CENA_NO) * O_PARCPR.DAUDZUMS")},
        {QStringLiteral("ARTIKULS2"), QStringLiteral("N_KLPREC.ARTIKULS2")},
        {QStringLiteral("ARTIKULS7"), QStringLiteral("N_KLPREC.ARTIKULS7")},
        {QStringLiteral("ISN"), QStringLiteral("O_PARCPR.ISN")},
        {QStringLiteral("PR_GRUPA"), QStringLiteral("N_PRGRUP.GNOS")},
    };
    return k;
}

// Gives an ORDER BY term, or an empty string when the request is not a known field and a full
// direction word. "datums  descending" becomes "O_PARCPV.DATUMS DESCENDING"; "DATUMS" alone or
// "DATUMS DESC" gives nothing. The column text comes from the map, never from the request.
QString pcKartiba(const QString& kartiba, const QHash<QString, QString>& kolonnas) {
    const QStringList d = kartiba.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (d.size() != 2) return {};
    const QString virziens = d.at(1).toUpper();
    if (virziens != QLatin1String("ASCENDING") && virziens != QLatin1String("DESCENDING")) return {};
    const auto it = kolonnas.constFind(d.at(0).toUpper());
    if (it == kolonnas.constEnd()) return {};
    return *it + QLatin1Char(' ') + virziens;
}

// Period texts are shown for promotion acts (veids 1); other acts get an empty text. Dates up to
// the end of 1899 count as empty too. The const_cast is there to call field() on a dataset passed
// as const.
QString pcDatumaTeksts(const db::DataSet& ds, int veids, const QString& lauks) {
    if (veids != 1) return {};
    const int i = ds.fieldIndex(lauks);
    const QDate d = const_cast<db::DataSet&>(ds).field(i).asDate();
    return d.isValid() && d.year() > 1899 ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void pcLogs(db::Connection& c, const QString& lietotajs, const QString& atslega, const QString& nr,
            const QString& tabula, const QDate& d, int isn, int prece = 0, const QString& izmainas = {}) {
    // An empty change list takes the plain log entry, the one that can name the goods item; prece
    // is not passed on when there are changes.
    if (!izmainas.isEmpty())
        InsertOperacijaArIzmainam(c, lietotajs, atslega, nr, tabula, d, isn, {}, izmainas);
    else
        InsertOperacija(c, lietotajs, atslega, nr, tabula, d, isn, {}, {}, prece);
}

// The edited values of a save for its change list, audit columns left out.
LaukuVertibas pcVertibas(const db::Params& p, const QString& izlaist) {
    // The returned function holds its own copies of p and izlaist, so later additions to p do not
    // reach it. It answers nullopt for a column that p lacks, for izlaist and for names starting
    // with IEV or EDIT, such as EDITDAT.
    return [p, izlaist](const QString& k) -> std::optional<db::Value> {
        if (k == izlaist || k.startsWith(QLatin1String("IEV")) || k.startsWith(QLatin1String("EDIT")))
            return std::nullopt;
        for (const auto& [n, v] : p.items())
            if (n == k) return v;
        return std::nullopt;
    };
}

// 30.12.1899 is the zero of day-number dates and stands for no date; 31.12.1899 is the first day
// that passes.
bool pcDatumsDots(const QDate& d) {
    return d.isValid() && d > QDate(1899, 12, 30);
}

// An absent date goes out as an empty value instead of a false day; LasitGalvu turns a null period
// date back into an invalid QDate.
db::Value pcDatums(const QDate& d) {
    return pcDatumsDots(d) ? db::Value(d) : db::Value();
}

// The few act fields needed to check and log work on lines. ir tells a missing act from one whose
// fields are empty or 0.
struct pcAkts {
    int ISNODALA = 0;
    QDate DATUMS;
    QString NR;
    int PZ_VEIDS = 0;
    bool ir = false;
};

pcAkts pcLasitAktu(db::Connection& c, int isn) {
    pcAkts a;
    db::Query q(c,
                QStringLiteral("SELECT ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS FROM O_PARCPV WHERE ISN = :I"));
    q.setParam(u"I", isn);
    q.open();
    if (q.eof()) return a;
    a.ISNODALA = q.field(0).asInt();
    a.DATUMS = q.field(1).asDate();
    a.NR = q.field(2).asString();
    a.PZ_VEIDS = q.field(3).asInt();
    a.ir = true;
    return a;
}

} // namespace

// Changes just the parts of f that the registry holds, so the caller fills f with its defaults
// first. With no stored key f stays as it came.
void IeladetParcenFiltru(ParcenFiltrs& f) {
    reg::RegKey r;
    if (!r.openKey(pcFiltraAtslega(), false)) return;
    // Values that belong together are loaded when all their names exist; a group with one name
    // missing is skipped. A read error ends its own group, and the groups after it are still
    // tried.
    auto grupa = [&](std::initializer_list<const char*> vertibas, const std::function<void()>& lasit) {
        for (const char* v : vertibas)
            if (!r.valueExists(QString::fromLatin1(v))) return;
        try {
            lasit();
        } catch (const core::Error&) {
        }
    };
    grupa({"DatumsNo", "DatumsLidz"}, [&] {
        f.DatumsNo = r.readDate(QStringLiteral("DatumsNo"));
        f.DatumsLidz = r.readDate(QStringLiteral("DatumsLidz"));
    });
    grupa({"NrPavadz", "Nodala", "NodalaCh"}, [&] {
        f.NrPavadz = r.readString(QStringLiteral("NrPavadz"));
        f.Nodala = r.readInteger(QStringLiteral("Nodala"));
        f.NodalaVisas = r.readInteger(QStringLiteral("NodalaCh")) == 1;
    });
    grupa({"PzVeids"}, [&] { f.PzVeids = r.readInteger(QStringLiteral("PzVeids")); });
    grupa({"AktivaAkcijaDat", "AktivaAkcijaCh"}, [&] {
        f.AktivaAkcijaDat = r.readDate(QStringLiteral("AktivaAkcijaDat"));
        f.NeatlasitPecAkcijas = r.readInteger(QStringLiteral("AktivaAkcijaCh")) == 1;
    });
}

// Names and value types here must match those in IeladetParcenFiltru, flags being stored as 1 or
// 0. AkcijasVeids is neither stored nor loaded.
void SaglabatParcenFiltru(const ParcenFiltrs& f) {
    reg::RegKey r;
    if (!r.openKey(pcFiltraAtslega(), true)) return;
    r.writeDate(QStringLiteral("DatumsNo"), f.DatumsNo);
    r.writeDate(QStringLiteral("DatumsLidz"), f.DatumsLidz);
    r.writeString(QStringLiteral("NrPavadz"), f.NrPavadz);
    r.writeInteger(QStringLiteral("Nodala"), f.Nodala);
    r.writeInteger(QStringLiteral("NodalaCh"), f.NodalaVisas ? 1 : 0);
    r.writeInteger(QStringLiteral("PzVeids"), f.PzVeids);
    r.writeDate(QStringLiteral("AktivaAkcijaDat"), f.AktivaAkcijaDat);
    r.writeInteger(QStringLiteral("AktivaAkcijaCh"), f.NeatlasitPecAkcijas ? 1 : 0);
}

// Conditions and parameters grow together: a placeholder is added to the text in the same branch
// that puts its value into p. The text ends without ORDER BY, which the caller appends. Both end
// dates are included, and an act whose department is missing from N_DEPART is not listed because
// the join needs it.
QString ParcenAktuSql(const ParcenFiltrs& f, const QString& lietotajaNodalas, db::Params& p) {
    QString sql = QStringLiteral(
        "SELECT O_PARCPV.ISN, O_PARCPV.DATUMS, O_PARCPV.NR_PAVADZ, N_DEPART.GNOS AS NODALA, "
        "O_PARCPV.ISNODALA, "
        "O_PARCPV.KOMENTARS, O_PARCPV.PZ_VEIDS, O_PARCPV.AKCIJA_NO, O_PARCPV.AKCIJA_LIDZ, "
        "O_PARCPV.AKCIJA_SAKUMS, O_PARCPV.AKCIJA_BEIGAS, O_PARCPV.AKCNEDOTATL, O_PARCPV.AKCIJA_IEPC_NO, "
        "O_PARCPV.AKCIJA_IEPC_LIDZ, O_PARCPV.AKCIJA_IEPC_SAK, O_PARCPV.AKCIJA_IEPC_BEIG, "
        "O_PARCPV.AKCIJAS_VEIDS, O_PARCPV.IEVKODS, O_PARCPV.IEVDAT, O_PARCPV.EDITKODS, O_PARCPV.EDITDAT "
        "FROM O_PARCPV, N_DEPART WHERE O_PARCPV.ISNODALA = N_DEPART.ISN "
        "AND O_PARCPV.DATUMS BETWEEN :DATUMSNO AND :DATUMSLIDZ");
    p.set(QStringLiteral("DATUMSNO"), f.DatumsNo);
    p.set(QStringLiteral("DATUMSLIDZ"), f.DatumsLidz);
    // Both sides are trimmed because the stored number has been fitted to 15 characters by
    // AktaNumurs; the user types it without padding.
    if (!f.NrPavadz.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND TRIM(O_PARCPV.NR_PAVADZ) = :NR");
        p.set(QStringLiteral("NR"), f.NrPavadz.trimmed());
    }
    if (f.Nodala != 0 && !f.NodalaVisas) {
        sql += QStringLiteral(" AND O_PARCPV.ISNODALA = :NODALA");
        p.set(QStringLiteral("NODALA"), f.Nodala);
    }
    // PzVeids is 1 for repricing acts, 2 for promotions and 0 for both. A null PZ_VEIDS counts as
    // repricing, so it must be named in the condition: comparing null with 0 is not true.
    if (f.PzVeids == 1) sql += QStringLiteral(" AND (O_PARCPV.PZ_VEIDS IS NULL OR O_PARCPV.PZ_VEIDS = 0)");
    if (f.PzVeids == 2) sql += QStringLiteral(" AND O_PARCPV.PZ_VEIDS = 1");
    // Keeps acts whose period covers the chosen day: for 15.05 a promotion from 01.05 to 31.05
    // stays and one that ended on 14.05 goes. An act with a null period date does not pass this
    // condition.
    if ((f.PzVeids == 0 || f.PzVeids == 2) && !f.NeatlasitPecAkcijas) {
        sql += QStringLiteral(" AND O_PARCPV.AKCIJA_NO <= :AKTIVA AND O_PARCPV.AKCIJA_LIDZ >= :AKTIVA");
        p.set(QStringLiteral("AKTIVA"), f.AktivaAkcijaDat);
    }
    if (!f.AkcijasVeids.isEmpty()) {
        sql += QStringLiteral(" AND O_PARCPV.AKCIJAS_VEIDS = :AKCVEIDS");
        p.set(QStringLiteral("AKCVEIDS"), f.AkcijasVeids);
    }
    if (lietotajaNodalas.trimmed().size() > 1)
        sql += QStringLiteral(" AND O_PARCPV.ISNODALA IN (") +
               db::keyListSql(db::parseKeyList(lietotajaNodalas)) + QLatin1Char(')');
    return sql;
}

// The left join keeps goods that have no group. STARPIBA is the value change of the line: from
// 2.00 to 1.80 for 10 pieces gives -2.00.
QString ParcenRinduSql() {
    return QStringLiteral(
        "SELECT N_KLPREC.GNOS AS PRECE, O_PARCPR.ISN, O_PARCPR.ISPARCPV, O_PARCPR.CENA_NO, O_PARCPR.CENA_UZ, "
        "(O_PARCPR.CENA_UZ - O_PARCPR.CENA_NO) * O_PARCPR.DAUDZUMS AS STARPIBA, O_PARCPR.DAUDZUMS, "
        "N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS7, O_PARCPR.ISPRECE, O_PARCPR.KADA_CENA, "
        "O_PARCPR.NODOKLIS, O_PARCPR.NEWIEPCENA, O_PARCPR.NEWIEPCENA_NO, N_PRGRUP.GNOS AS PR_GRUPA, "
        "O_PARCPR.IEVKODS, O_PARCPR.IEVDAT, O_PARCPR.EDITKODS, O_PARCPR.EDITDAT "
        "FROM O_PARCPR JOIN N_KLPREC ON O_PARCPR.ISPRECE = N_KLPREC.ISN "
        "LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE O_PARCPR.ISPARCPV = :ISPARCPV");
}

// The fallback, newest act first, matters because MakeO_PAVADZSQL writes ORDER BY before this text
// in any case, so it must not be empty.
QString ParcenAktuKartiba(const QString& kartiba) {
    const QString k = pcKartiba(kartiba, pcAktuKolonnas());
    return k.isEmpty() ? QStringLiteral("O_PARCPV.DATUMS DESCENDING") : k;
}

QString ParcenRinduKartiba(const QString& kartiba) {
    const QString k = pcKartiba(kartiba, pcRinduKolonnas());
    return k.isEmpty() ? QStringLiteral("O_PARCPR.ISN") : k;
}

// The word DESCENDING does not contain ASCENDING, so one test is enough to tell them apart. An
// ascending order turns to descending; a descending or empty one gives ascending. The field in
// tagadeja is not compared, so a new column after an ascending one starts descending.
QString NakamaParcenKartiba(const QString& lauks, const QString& tagadeja) {
    return lauks + (tagadeja.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                  : QStringLiteral(" ASCENDING"));
}

// A key without an act gives a default-made head and no error, so a caller that needs to know must
// look at ISN.
ParcenGalva LasitGalvu(db::Connection& c, int isn) {
    ParcenGalva g;
    db::Query q(c, QStringLiteral("SELECT ISN, DATUMS, NR_PAVADZ, ISNODALA, KOMENTARS, PZ_VEIDS, AKCIJA_NO, "
                                  "AKCIJA_LIDZ, AKCIJA_IEPC_NO, AKCIJA_IEPC_LIDZ, AKCNEDOTATL, AKCIJAS_VEIDS "
                                  "FROM O_PARCPV WHERE ISN = :I"));
    q.setParam(u"I", isn);
    q.open();
    if (q.eof()) return g;
    g.ISN = q.field(0).asInt();
    g.DATUMS = q.field(1).asDate();
    g.NR_PAVADZ = q.field(2).asString();
    g.ISNODALA = q.field(3).asInt();
    g.KOMENTARS = q.field(4).asString();
    g.PZ_VEIDS = q.field(5).asInt();
    g.AKCIJA_NO = q.field(6).isNull() ? QDate() : q.field(6).asDate();
    g.AKCIJA_LIDZ = q.field(7).isNull() ? QDate() : q.field(7).asDate();
    g.AKCIJA_IEPC_NO = q.field(8).isNull() ? QDate() : q.field(8).asDate();
    g.AKCIJA_IEPC_LIDZ = q.field(9).isNull() ? QDate() : q.field(9).asDate();
    g.AKCNEDOTATL = q.field(10).asString() == QLatin1String("T");
    g.AKCIJAS_VEIDS = q.field(11).asString();
    return g;
}

// Answers the first problem found, with a code from 1 to 7 and, where one control is to blame, its
// name for the focus. Tests on the fields alone come before the blocked day test, which needs the
// connection.
std::optional<ParcenKluda> ParbauditGalvu(db::Connection& c, const ParcenGalva& g,
                                          const QString& lietotajaNodalas) {
    auto kluda = [](const char* atslega, const char* teksts, const char* fokuss, int kods) {
        return ParcenKluda{pcTulkot(QString::fromLatin1(atslega), QString::fromUtf8(teksts)),
                           QString::fromLatin1(fokuss), kods};
    };
    if (!g.DATUMS.isValid()) return kluda("BtSaveClick0", "Nav ievadīts datums !!!", "DATUMS", 1);
    // 01.01.1900 itself is refused as well; the first accepted day is 02.01.1900.
    if (g.DATUMS <= QDate(1900, 1, 1))
        return kluda("BtSaveClick1", "Datums nevar būt mazāks par 01.01.1900 !!!", "", 2);
    if (g.NR_PAVADZ.isEmpty())
        return kluda("BtSaveClick2", "Nav ievadīts pārcenošanas akta Nr !!!", "EditNR_PAVADZ", 3);
    if (g.ISNODALA == 0) return kluda("BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!", "BtNodala", 4);
    if (!DienaNavBloketa(c, g.DATUMS))
        return kluda("BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", "", 5);
    if (!IrSaraksta(lietotajaNodalas, g.ISNODALA))
        return kluda("BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodala", 6);
    // A promotion needs both its sale dates; the purchase price period is not required here.
    if (g.PZ_VEIDS == 1 && (!pcDatumsDots(g.AKCIJA_NO) || !pcDatumsDots(g.AKCIJA_LIDZ)))
        return kluda("BtSaveClick7", "Akcijām noteikti jāievada laika periods !!!", "", 7);
    return std::nullopt;
}

QString AktaNumurs(const QString& nr) {
    // A longer number loses its end: 18 characters are cut to the first 15 before the alignment.
    return IzlidzinatPaLabi(nr.left(15), 15);
}

// Inserts when g.ISN is 0 and updates otherwise. The caller's g is changed: it gets the fitted
// number and, for a new act, the key. The fields are taken as they are, so ParbauditGalvu has to
// be called before this.
int SaglabatGalvu(db::Connection& c, ParcenGalva& g, const Lietotajs& l) {
    // Asked first, so a refusal leaves both the database and the caller's head as they were.
    PrasitTiesibas(l, RakstitajaVeids::Parcenosana, g.ISN == 0 ? Darbiba::Jauns : Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    g.NR_PAVADZ = AktaNumurs(g.NR_PAVADZ);
    const QString kods = lietotajs.left(80);
    const QDateTime tagad = core::now();
    db::Params p;
    // The names in p serve twice, as placeholders of the statements and as column names for the
    // comparison and the change list, so they must be spelled as in O_PARCPV.
    p.set(QStringLiteral("ISNODALA"), g.ISNODALA);
    p.set(QStringLiteral("DATUMS"), g.DATUMS);
    p.set(QStringLiteral("NR_PAVADZ"), g.NR_PAVADZ);
    p.set(QStringLiteral("KOMENTARS"), g.KOMENTARS);
    p.set(QStringLiteral("PZ_VEIDS"), g.PZ_VEIDS);
    p.set(QStringLiteral("AKCIJA_NO"), pcDatums(g.AKCIJA_NO));
    p.set(QStringLiteral("AKCIJA_LIDZ"), pcDatums(g.AKCIJA_LIDZ));
    p.set(QStringLiteral("AKCIJA_IEPC_NO"), pcDatums(g.AKCIJA_IEPC_NO));
    p.set(QStringLiteral("AKCIJA_IEPC_LIDZ"), pcDatums(g.AKCIJA_IEPC_LIDZ));
    p.set(QStringLiteral("AKCNEDOTATL"), g.AKCNEDOTATL ? QStringLiteral("T") : QStringLiteral("F"));
    p.set(QStringLiteral("AKCIJAS_VEIDS"), g.AKCIJAS_VEIDS.left(100));
    p.set(QStringLiteral("EDITKODS"), kods);
    p.set(QStringLiteral("EDITDAT"), tagad);
    // Kept in a variable because the insert fills g.ISN, after which a test for 0 would take the
    // new act for an old one when the log row is chosen.
    const bool jauns = g.ISN == 0;
    if (!jauns) {
        // a header saved as it was read is left alone: no stamps, no log row
        rakstitaji::Kolonnas k(p.items().begin(), p.items().end());
        // The UPDATE sets NELEGALIZ by a literal, not through p, so it is added by hand; a row
        // holding something else there then still counts as changed.
        k.push_back({QStringLiteral("NELEGALIZ"), QString()});
        if (!rakstitaji::RindaMainitos(c, QStringLiteral("O_PARCPV"), g.ISN, k)) return g.ISN;
    }
    QString izmainas;
    {
        db::SaveScope save(c);
        if (jauns) {
            p.set(QStringLiteral("IEVKODS"), kods);
            p.set(QStringLiteral("IEVDAT"), tagad);
            // The key of the new act is the one RETURNING gives back, not the literal 10 in the
            // values.
            g.ISN = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PARCPV (ISN, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ, KOMENTARS, "
                    "PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ, AKCIJA_IEPC_NO, AKCIJA_IEPC_LIDZ, "
                    "AKCNEDOTATL, AKCIJAS_VEIDS, IEVKODS, IEVDAT, EDITKODS, EDITDAT) VALUES (10, "
                    ":ISNODALA, :DATUMS, :NR_PAVADZ, '', :KOMENTARS, :PZ_VEIDS, :AKCIJA_NO, "
                    ":AKCIJA_LIDZ, :AKCIJA_IEPC_NO, :AKCIJA_IEPC_LIDZ, :AKCNEDOTATL, "
                    ":AKCIJAS_VEIDS, :IEVKODS, :IEVDAT, :EDITKODS, :EDITDAT) RETURNING ISN"),
                p));
        } else {
            // The change list compares with the stored row, so it has to be made before the UPDATE
            // overwrites the old values.
            izmainas = IzmainuSaraksts(c, QStringLiteral("O_PARCPV"), g.ISN, pcVertibas(p, {}));
            p.set(QStringLiteral("ISN"), g.ISN);
            // IEVKODS and IEVDAT are filled only where the act has none yet (an act of a writer)
            p.set(QStringLiteral("IEVKODS"), kods);
            p.set(QStringLiteral("IEVDAT"), tagad);
            db::Query q(
                c, QStringLiteral("UPDATE O_PARCPV SET ISNODALA = :ISNODALA, DATUMS = :DATUMS, NR_PAVADZ = "
                                  ":NR_PAVADZ, NELEGALIZ = '', KOMENTARS = :KOMENTARS, PZ_VEIDS = "
                                  ":PZ_VEIDS, AKCIJA_NO = :AKCIJA_NO, AKCIJA_LIDZ = :AKCIJA_LIDZ, "
                                  "AKCIJA_IEPC_NO = :AKCIJA_IEPC_NO, AKCIJA_IEPC_LIDZ = :AKCIJA_IEPC_LIDZ, "
                                  "AKCNEDOTATL = :AKCNEDOTATL, AKCIJAS_VEIDS = :AKCIJAS_VEIDS, "
                                  "IEVKODS = COALESCE(NULLIF(IEVKODS, ''), :IEVKODS), IEVDAT = "
                                  "COALESCE(IEVDAT, :IEVDAT), EDITKODS = :EDITKODS, EDITDAT = :EDITDAT "
                                  "WHERE ISN = :ISN"));
            q.setParams(p);
            q.exec();
        }
        save.commit();
    }
    // The log row is written after the commit, so a save that fails with an exception leaves none.
    if (jauns)
        pcLogs(c, lietotajs, QStringLiteral("J"), g.NR_PAVADZ, QStringLiteral("O_PARCPV"), g.DATUMS, g.ISN);
    else
        InsertOperacijaArIzmainam(c, lietotajs, QStringLiteral("L"), g.NR_PAVADZ, QStringLiteral("O_PARCPV"),
                                  g.DATUMS, g.ISN, {}, izmainas);
    return g.ISN;
}

void DzestAktu(db::Connection& c, const Lietotajs& l, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::Parcenosana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    // Number and date are read before the delete, as the log row needs them when the act is gone.
    const pcAkts a = pcLasitAktu(c, isn);
    {
        // Lines and head go in one save, so a failure cannot leave a head stripped of its lines or
        // lines without a head. The log gets one row for the act and none for its lines.
        db::SaveScope save(c);
        db::Query l(c, QStringLiteral("DELETE FROM O_PARCPR WHERE ISPARCPV = :I"));
        l.setParam(u"I", isn);
        l.exec();
        db::Query h(c, QStringLiteral("DELETE FROM O_PARCPV WHERE ISN = :I"));
        h.setParam(u"I", isn);
        h.exec();
        save.commit();
    }
    pcLogs(c, lietotajs, QStringLiteral("D"), a.NR, QStringLiteral("O_PARCPV"), a.DATUMS, isn);
}

// Promotion kinds already used in acts, in order and without repeats. ParcenAktuSql compares
// AKCIJAS_VEIDS for equality, so these texts can be used in the filter unchanged.
QStringList AkcijuVeidi(db::Connection& c) {
    QStringList v;
    db::Query q(c,
                QStringLiteral("SELECT DISTINCT AKCIJAS_VEIDS FROM O_PARCPV WHERE AKCIJAS_VEIDS IS NOT NULL "
                               "AND AKCIJAS_VEIDS <> '' ORDER BY 1"));
    q.open();
    for (; !q.eof(); q.next())
        v << q.field(0).asString();
    return v;
}

// A missing line comes back as a default-made ParcenRinda without an error.
ParcenRinda LasitRindu(db::Connection& c, int isn) {
    ParcenRinda r;
    db::Query q(c, QStringLiteral("SELECT ISN, ISPRECE, KADA_CENA, DAUDZUMS, CENA_NO, CENA_UZ, NODOKLIS, "
                                  "NEWIEPCENA, NEWIEPCENA_NO FROM O_PARCPR WHERE ISN = :I"));
    q.setParam(u"I", isn);
    q.open();
    if (q.eof()) return r;
    r.ISN = q.field(0).asInt();
    r.ISPRECE = q.field(1).asInt();
    r.KADA_CENA = q.field(2).asInt();
    r.DAUDZUMS = q.field(3).asDouble();
    r.CENA_NO = q.field(4).asDouble();
    r.CENA_UZ = q.field(5).asDouble();
    r.NODOKLIS = q.field(6).asDouble();
    r.NEWIEPCENA = q.field(7).asDouble();
    r.NEWIEPCENA_NO = q.field(8).asDouble();
    return r;
}

// The price number for new lines is the department's CENKODS cut to a whole number; below 1 it
// becomes 1. So 0 gives 1 and 3 gives 3. There is no upper limit here; SpekaEsosaCena and
// InsertInParcenosana test the range themselves.
int NodalasJaunoRinduCenasNr(db::Connection& c, int nodala) {
    const int nr = int(GetNotUseFloat(c, QStringLiteral("N_DEPART"), nodala, QStringLiteral("CENKODS")));
    return nr < 1 ? 1 : nr;
}

double SpekaEsosaCena(db::Connection& c, const FirmasIestatijumi& f, int prece, int nodala, int cenasNr,
                      const QDate& datums) {
    // With prices kept per department the price is the special one valid on the given date.
    // InsertInParcenosana repeats these conditions in its UPDATE, so a change made here belongs
    // there too.
    if (f.PARDCENASAR)
        return db::scalar<double>(
            c,
            QStringLiteral("SELECT FIRST 1 CENA_1 FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :N AND "
                           "KLIENTNODALAFLAG = 2 AND CENAS_NR = :NR AND DAT_NO <= :D AND DAT_LIDZ >= :D"),
            {{QStringLiteral("P"), prece},
             {QStringLiteral("N"), nodala},
             {QStringLiteral("NR"), cenasNr},
             {QStringLiteral("D"), datums}});
    if (cenasNr < 1 || cenasNr > 16) return 0; // no such price column
    return GetNotUseFloat(c, QStringLiteral("N_KLPREC"), prece, QStringLiteral("PARDCENA%1").arg(cenasNr));
}

// The percent is signed: -10 on 20.00 gives 18.00 and 25 on 8.00 gives 10.00. A percent of 0 means
// there is nothing to calculate, hence nullopt. The result is not rounded.
std::optional<double> NocenotaCena(double vecaCena, double procents) {
    if (procents == 0) return std::nullopt;
    return (procents / 100 + 1) * vecaCena;
}

// Looks first among the article columns and then among the package codes, and answers the key of
// the goods or 0. iepakojums is filled just in the second case, which tells the caller that a
// package and not a single piece was named.
int AtrastPreciPecArtikula(db::Connection& c, const QString& teksts, QString& iepakojums) {
    iepakojums.clear();
    // A star at either end switches to pattern search, and then the inner stars count as well:
    // "*ab*c" becomes "%AB%C". "ab*c" has none at the ends and is compared literally.
    const bool aizstajeji = teksts.startsWith(QLatin1Char('*')) || teksts.endsWith(QLatin1Char('*'));
    auto lielie = [&](const QString& t) {
        if (!aizstajeji) return t.toUpper();
        QString r = t; // a pattern upper-cases a to z only
        for (QChar& ch : r)
            if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = ch.toUpper();
        return r.replace(QLatin1Char('*'), QLatin1Char('%'));
    };
    const QString op = aizstajeji ? QStringLiteral(" LIKE ") : QStringLiteral(" = ");
    QStringList k;
    for (const char* kol : {"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6"})
        k << QStringLiteral("UPPER(%1)").arg(QLatin1String(kol)) + op + QStringLiteral(":ARTIKULS");
    // ARTIKULS7 has a parameter of its own since it is compared by up to 50 characters, the six
    // columns above by 25. A text of 30 characters is therefore cut for those six and whole for
    // ARTIKULS7.
    k << QStringLiteral("UPPER(ARTIKULS7)") + op + QStringLiteral(":ARTIKULS7");
    // ARTIKULI_N is searched by pattern alone; an exact text does not reach it.
    if (aizstajeji) k << QStringLiteral("UPPER(ARTIKULI_N) LIKE :ARTIKULS7");
    const int prece = db::scalar<int>(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ") + k.join(QStringLiteral(" OR ")),
        {{QStringLiteral("ARTIKULS"), lielie(teksts.left(25))},
         {QStringLiteral("ARTIKULS7"), lielie(teksts.left(50))}});
    if (prece != 0) return prece;
    // Package codes are compared exactly as typed, without upper-casing or patterns.
    const QString kods = teksts.left(30);
    const int pecKoda =
        db::scalar<int>(c,
                        QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE EAN_KASTE = :K OR "
                                       "EAN_KASTELIELA = :K OR EAN_PALETE = :K"),
                        {{QStringLiteral("K"), kods}});
    if (pecKoda != 0) iepakojums = teksts;
    return pecKoda;
}

// Saves one line and answers 1, or a negative code with the reason in kluda when the caller gave a
// place for it. r.ISN of 0 means a new line, and the new key is put into r. Codes -1 to -4 are
// failed checks; -5 means missing rights or a failed save. Nothing is written before the checks
// pass.
int InsertInParcenosana(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, ParcenRinda& r,
                        int akts, bool klusi, const CenasJautajums& jautat, QString* kluda) {
    const QString& lietotajs = l.LietotajaVards;
    auto atteikt = [&](const char* atslega, const char* teksts, int kods) {
        if (kluda) *kluda = pcTulkot(QString::fromLatin1(atslega), QString::fromUtf8(teksts));
        return kods;
    };
    if (r.ISPRECE == 0) return atteikt("InsertInParcenosana1", "Nav ievadīts zovade nosaukums !!!", -1);
    if (r.DAUDZUMS == 0) return atteikt("InsertInParcenosana2", "Nav ievadīts daudzums !!!", -2);
    // Act 0 needs no query: the default pcAkts has ir false and ends in the same refusal as a key
    // that is not found.
    const pcAkts a = akts == 0 ? pcAkts() : pcLasitAktu(c, akts);
    if (!a.ir) return atteikt("InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!", -3);
    // The blocked day is tested on the act's date, not on today's.
    if (!DienaNavBloketa(c, a.DATUMS))
        return atteikt("BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", -4);

    const bool jauna = r.ISN == 0;
    const Darbiba darbiba = jauna ? Darbiba::Jauns : Darbiba::Labot;
    if (!VarRakstit(l, RakstitajaVeids::Parcenosana, darbiba)) {
        if (kluda) *kluda = AtteikumaZina(RakstitajaVeids::Parcenosana, darbiba);
        return -5;
    }
    // The goods' price changes only at the first save of a repricing line, and not for a user barred
    // from promoted goods while a promotion covers them.
    std::optional<double> jaunaCena;
    if (jauna && a.PZ_VEIDS == 0 &&
        !(l.NEMAINITAKCIJUCENU && PedejaisParcenosanasAkts(c, r.ISPRECE, a.ISNODALA, a.DATUMS))) {
        const double spekaEsosa = SpekaEsosaCena(c, f, r.ISPRECE, a.ISNODALA, r.KADA_CENA, a.DATUMS);
        // Differences below a cent raise no question: 2.00 in force against a new 2.004 is left
        // alone, against 1.80 it is asked.
        if (std::fabs(spekaEsosa - r.CENA_UZ) >= 0.01) {
            const QString jautajums =
                pcTulkot(QStringLiteral("InsertInParcenosanaQ1"),
                         QStringLiteral("Vai mainīt klasifikatora pārdošanas cenu ? Vecā cena ir")) +
                QLatin1Char(' ') + QString::number(std::round(spekaEsosa * 100) / 100, 'f', 2);
            // klusi changes the price without asking. Otherwise a missing jautat counts as a no,
            // and a no just leaves the price in force; the line is saved all the same.
            if (klusi || (jautat && jautat(jautajums))) jaunaCena = r.CENA_UZ;
        }
    }

    const QString kods = lietotajs.left(80);
    const QDateTime tagad = core::now();
    db::Params p;
    p.set(QStringLiteral("ISPARCPV"), akts);
    p.set(QStringLiteral("ISPRECE"), r.ISPRECE);
    p.set(QStringLiteral("KADA_CENA"), r.KADA_CENA);
    p.set(QStringLiteral("CENA_NO"), r.CENA_NO);
    p.set(QStringLiteral("CENA_UZ"), r.CENA_UZ);
    p.set(QStringLiteral("DAUDZUMS"), r.DAUDZUMS);
    p.set(QStringLiteral("NODOKLIS"), r.NODOKLIS);
    p.set(QStringLiteral("NEWIEPCENA"), r.NEWIEPCENA);
    p.set(QStringLiteral("NEWIEPCENA_NO"), r.NEWIEPCENA_NO);
    p.set(QStringLiteral("IEVKODS"), kods);
    p.set(QStringLiteral("IEVDAT"), tagad);
    p.set(QStringLiteral("EDITKODS"), kods);
    p.set(QStringLiteral("EDITDAT"), tagad);
    QString izmainas;
    // The line and the price in force share one save, so an error in the price update takes the
    // line back too.
    try {
        db::SaveScope save(c);
        if (jauna) {
            r.ISN = int(db::insertReturning(
                c,
                QStringLiteral("INSERT INTO O_PARCPR (ISN, ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ, "
                               "DAUDZUMS, NODOKLIS, NEWIEPCENA, NEWIEPCENA_NO, IEVKODS, IEVDAT, EDITKODS, "
                               "EDITDAT) VALUES (10, :ISPARCPV, :ISPRECE, :KADA_CENA, :CENA_NO, :CENA_UZ, "
                               ":DAUDZUMS, :NODOKLIS, :NEWIEPCENA, :NEWIEPCENA_NO, :IEVKODS, :IEVDAT, "
                               ":EDITKODS, :EDITDAT) RETURNING ISN"),
                p));
        } else {
            // Made before the UPDATE, while the row still has its old values. ISPARCPV is left out
            // because the UPDATE uses it to find the line and does not change it.
            izmainas = IzmainuSaraksts(c, QStringLiteral("O_PARCPR"), r.ISN,
                                       pcVertibas(p, QStringLiteral("ISPARCPV")));
            p.set(QStringLiteral("ISN"), r.ISN);
            // The line must belong to act akts; with another act's key the statement matches no
            // row.
            db::Query q(
                c, QStringLiteral("UPDATE O_PARCPR SET ISPRECE = :ISPRECE, KADA_CENA = :KADA_CENA, CENA_NO = "
                                  ":CENA_NO, CENA_UZ = :CENA_UZ, DAUDZUMS = :DAUDZUMS, NODOKLIS = :NODOKLIS, "
                                  "NEWIEPCENA = :NEWIEPCENA, NEWIEPCENA_NO = :NEWIEPCENA_NO, IEVKODS = "
                                  "COALESCE(NULLIF(IEVKODS, ''), :IEVKODS), IEVDAT = COALESCE(IEVDAT, "
                                  ":IEVDAT), EDITKODS = :EDITKODS, EDITDAT = :EDITDAT WHERE ISN = :ISN "
                                  "AND ISPARCPV = :ISPARCPV"));
            q.setParams(p);
            q.exec();
        }
        if (jaunaCena) {
            db::Query q(c);
            if (f.PARDCENASAR) {
                q.setSql(QStringLiteral(
                    "UPDATE O_SPECCENAS SET CENA_1 = :CENA WHERE ISPRECE = :P AND ISKLIENT = :N "
                    "AND KLIENTNODALAFLAG = 2 AND CENAS_NR = :NR AND DAT_NO <= :D AND "
                    "DAT_LIDZ >= :D"));
                q.setParam(u"N", a.ISNODALA).setParam(u"NR", r.KADA_CENA).setParam(u"D", a.DATUMS);
            } else {
                // The number goes into the column name, so it must be one of 1 to 16. The throw
                // stays inside the try: for 17 the line is undone as well and the caller gets -5
                // with this text.
                if (r.KADA_CENA < 1 || r.KADA_CENA > 16)
                    throw core::Error(QStringLiteral("Nav tādas cenas numura: %1").arg(r.KADA_CENA));
                q.setSql(
                    QStringLiteral("UPDATE N_KLPREC SET PARDCENA%1 = :CENA WHERE ISN = :P").arg(r.KADA_CENA));
            }
            q.setParam(u"CENA", *jaunaCena).setParam(u"P", r.ISPRECE);
            q.exec();
        }
        save.commit();
    } catch (const core::Error& e) {
        // The key came from an insert that was undone. If it stayed, the next try would take the
        // line for an existing one and update a row that is not there.
        if (jauna) r.ISN = 0;
        if (kluda)
            *kluda = TranslateLine(QStringLiteral("TParcenosana"), QStringLiteral("InsertInParcenosanaM1"),
                                   QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")) +
                     QString::fromUtf8(e.what());
        return -5;
    }
    // Reached after the commit alone, outside the try, so an error in logging is not reported as a
    // failed save.
    if (jauna)
        pcLogs(c, lietotajs, QStringLiteral("J"), a.NR, QStringLiteral("O_PARCPR"), a.DATUMS, r.ISN,
               r.ISPRECE);
    else
        InsertOperacijaArIzmainam(c, lietotajs, QStringLiteral("L"), a.NR, QStringLiteral("O_PARCPR"),
                                  a.DATUMS, r.ISN, {}, izmainas);
    return 1;
}

// Deletes the lines one at a time, each with its own save and log row. At the first error it stops
// and answers false; lines deleted before that stay deleted and logged. An empty list answers
// true.
bool DzestRindas(db::Connection& c, const Lietotajs& l, int akts, const std::vector<qint64>& rindas) {
    PrasitTiesibas(l, RakstitajaVeids::Parcenosana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    // The act is read for its number and date in the log rows; the delete itself goes by the
    // line's key.
    const pcAkts a = pcLasitAktu(c, akts);
    for (qint64 isn : rindas) {
        try {
            db::SaveScope save(c);
            db::Query q(c, QStringLiteral("DELETE FROM O_PARCPR WHERE ISN = :I"));
            q.setParam(u"I", isn);
            q.exec();
            save.commit();
        } catch (const core::Error&) {
            return false;
        }
        pcLogs(c, lietotajs, QStringLiteral("D"), a.NR, QStringLiteral("O_PARCPR"), a.DATUMS, int(isn));
    }
    return true;
}

// Prepares both datasets without opening them; MakeO_PAVADZSQL and MakeO_PARCPRSQL give them their
// SQL and open them.
TParcenosanaDati::TParcenosanaDati(db::Connection& c) : O_PARCPV(c), O_PARCPR(c), m_conn(&c) {
    O_PARCPV.setKeyField(QStringLiteral("ISN"));
    O_PARCPR.setKeyField(QStringLiteral("ISN"));
    // These fields are not in the SELECT. Their names are also keys in pcAktuKolonnas, where
    // sorting goes to the real date columns. The width of 12 holds the 10 characters of
    // dd.MM.yyyy.
    for (const char* f : {"SHAKCIJANO", "SHAKCIJALIDZ", "SHIEPCENANO", "SHIEPCENALIDZ"})
        O_PARCPV.addCalcField(QString::fromLatin1(f), db::FieldType::Text, 12);
    // Works on the dataset it is handed and captures nothing, so it does not depend on this
    // object's address.
    O_PARCPV.onCalcFields = [](db::DataSet& ds) {
        const int veids = ds.field(u"PZ_VEIDS").asInt();
        ds.field(u"SHAKCIJANO").setValue(pcDatumaTeksts(ds, veids, QStringLiteral("AKCIJA_NO")));
        ds.field(u"SHAKCIJALIDZ").setValue(pcDatumaTeksts(ds, veids, QStringLiteral("AKCIJA_LIDZ")));
        ds.field(u"SHIEPCENANO").setValue(pcDatumaTeksts(ds, veids, QStringLiteral("AKCIJA_IEPC_NO")));
        ds.field(u"SHIEPCENALIDZ").setValue(pcDatumaTeksts(ds, veids, QStringLiteral("AKCIJA_IEPC_LIDZ")));
    };
    for (const char* f : {"CENA_NO", "CENA_UZ", "STARPIBA", "DAUDZUMS"})
        O_PARCPR.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00000"));
}

// Reopens the act list by the filter and puts the cursor on act isn, or on the current act when
// isn is 0. With parlikt an act outside the filter moves the filter to that act's date, in the
// caller's f too. False means the list did not open; an act that was not found still gives true,
// with the cursor on the first row.
bool TParcenosanaDati::MakeO_PAVADZSQL(ParcenFiltrs& f, const QString& lietotajaNodalas,
                                       const QString& kartiba, int isn, bool parlikt,
                                       const std::function<void(const QString&)>& zinojums, QString* kluda) {
    // Has to come before the close, because a closed list has no current act.
    if (isn == 0) isn = TekosaisAkts();
    O_PARCPV.cancelPending();
    O_PARCPV.close();
    db::Params p;
    const QString sql =
        ParcenAktuSql(f, lietotajaNodalas, p) + QStringLiteral(" ORDER BY ") + ParcenAktuKartiba(kartiba);
    O_PARCPV.setSelectSql(sql);
    // Which placeholders the text has depends on the filter, so values of the previous filter are
    // removed; NR, for one, exists only when a number was typed.
    O_PARCPV.clearParams();
    for (const auto& [k, v] : p.items())
        O_PARCPV.setParam(k, v);
    try {
        O_PARCPV.open();
    } catch (const core::Error& e) {
        // After a failed open the list is left closed, and TekosaisAkts then answers 0.
        O_PARCPV.close();
        if (kluda) *kluda = QString::fromUtf8(e.what());
        return false;
    }
    if (isn == 0) return true;
    if (parlikt ? O_PARCPV.locateKey(u"ISN", isn) != db::DataSet::KeyPlace::Absent
                : O_PARCPV.locateRead(u"ISN", isn))
        return true;
    if (parlikt) {
        const QDate d =
            db::scalar<QDate>(conn(), QStringLiteral("SELECT DATUMS FROM O_PARCPV WHERE ISN = :I"),
                              {{QStringLiteral("I"), isn}});
        // No valid date means that the act is not found in the table, so the filter stays and the
        // cursor goes to the first row.
        if (d.isValid()) {
            if (zinojums)
                zinojums(pcTulkot(QStringLiteral("MakeO_PAVADZSQL"),
                                  QStringLiteral("Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!")));
            // With a filter of 01.05 to 31.05 and an act dated 03.06 both ends become 03.06, and
            // number, kind and department are cleared because they could hide the act as well.
            f.DatumsNo = f.DatumsLidz = d;
            f.NrPavadz.clear();
            f.PzVeids = 0;
            f.Nodala = 0;
            // parlikt is false in this call, so the filter is moved once at most and the calls
            // cannot go on endlessly.
            return MakeO_PAVADZSQL(f, lietotajaNodalas, kartiba, isn, false, zinojums, kluda);
        }
    }
    O_PARCPV.first();
    return true;
}

void TParcenosanaDati::MakeO_PARCPRSQL(int akts, const QString& kartiba) {
    // The current line's key is remembered before the close, so the same line can be found after a
    // new sort. When another act is opened the key is not among its lines and the cursor goes to
    // the first one.
    const qint64 bija = O_PARCPR.active() && !O_PARCPR.isEmpty() ? O_PARCPR.field(u"ISN").asInt64() : 0;
    O_PARCPR.cancelPending();
    O_PARCPR.close();
    O_PARCPR.setSelectSql(ParcenRinduSql() + QStringLiteral(" ORDER BY ") + ParcenRinduKartiba(kartiba));
    O_PARCPR.setParam(QStringLiteral("ISPARCPV"), akts);
    O_PARCPR.open();
    if (bija == 0 || !O_PARCPR.locate(u"ISN", bija)) O_PARCPR.first();
}

// Answers 0 when the list is closed or empty, which callers read as no act. The const_cast lets a
// const method read the field and changes nothing in the dataset.
int TParcenosanaDati::TekosaisAkts() const {
    auto& ds = const_cast<db::DataSet&>(O_PARCPV);
    return ds.active() && !ds.isEmpty() ? ds.field(u"ISN").asInt() : 0;
}
