/*
 * Holds the rules and database access behind the report tabs, without touching a widget. One group
 * of functions checks or converts typed text and report settings and returns a value or a message
 * for the caller to show. The other reads and writes through the connection passed in: department
 * price code, packaging rates, goods lookup and the template price list query. No state is kept
 * between calls, so each result depends on the arguments and, for the second group, on the
 * database.
 */
#include "reports/atskzovade/AtskZovadeDati.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Atlase.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/output/UzlimjuDati.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <algorithm>
#include <cmath>

CenasNumurs ParbauditCenasNr(const QString& teksts) {
    const std::optional<double> n = core::parseNumber(teksts.trimmed());
    CenasNumurs r;
    // Text that is no number, or a fraction such as 2.5, returns the defaults: number 1, marked
    // valid. The 1e9 limit keeps the cast to int below from overflowing. A whole number out of
    // range, such as 20, keeps its value and text but is marked invalid.
    if (!n || *n != std::floor(*n) || std::abs(*n) > 1e9) return r;
    r.numurs = int(*n);
    r.teksts = QString::number(r.numurs);
    r.derigs = r.numurs >= 1 && r.numurs <= 16;
    return r;
}

QString NodalasCenuKods(db::Connection& c, const db::Condition& nodalas) {
    // An empty condition would leave nothing after WHERE in the statement below.
    if (nodalas.isEmpty()) return {};
    db::ColumnList k;
    // Maps the name ISN used inside the condition to the real column; sql() writes the text with
    // it, and bind() must supply the values before open().
    k.add(QStringLiteral("ISN"), QStringLiteral("N_DEPART.ISN"));
    db::Query q(c, QStringLiteral("SELECT FIRST 1 CENKODS FROM N_DEPART WHERE ") + nodalas.sql(k));
    nodalas.bind(q);
    q.open();
    // 0 names no price column: as good as none
    if (q.eof() || q.field(0).isNull() || q.field(0).asInt() == 0) return {};
    return QString::number(q.field(0).asInt());
}

IepakojumaLikmes LasitIepakojumaLikmes(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT LIKME_STIKLS, LIKME_PLASTMASA, LIKME_METALS, LIKME_PAPIRS_KOMPON, "
                                  "LIKME_KOKSNE, LIKME_PET FROM N_ISI2"));
    q.open();
    IepakojumaLikmes l;
    // Without a settings row all six rates stay 0.
    if (q.eof()) return l;
    // The pointers must follow the column order of the SELECT, since the loop pairs them by
    // position alone.
    double* const v[] = {&l.stikls, &l.plastmasa, &l.metals, &l.papirs, &l.koksne, &l.pet};
    for (int i = 0; i < 6; ++i)
        *v[i] = q.field(i).asDouble();
    return l;
}

double IepakojumaLikme(const QString& teksts) {
    return core::parseNumber(teksts.trimmed()).value_or(0);
}

// The right is checked before the save scope opens, so a refused user causes no database work
// here. The UPDATE has no WHERE and relies on N_ISI2 holding a single row.
bool SaglabatIepakojumaLikmes(db::Connection& c, const Lietotajs& lietotajs, const IepakojumaLikmes& l) {
    // the settings window's save right
    if (!VarRakstit(lietotajs, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot)) return false;
    db::SaveScope save(c);
    db::Query q(c,
                QStringLiteral("UPDATE N_ISI2 SET LIKME_STIKLS = :LIKME_STIKLS, LIKME_PLASTMASA = "
                               ":LIKME_PLASTMASA, LIKME_METALS = :LIKME_METALS, LIKME_PAPIRS_KOMPON = "
                               ":LIKME_PAPIRS_KOMPON, LIKME_KOKSNE = :LIKME_KOKSNE, LIKME_PET = :LIKME_PET"));
    q.setParam(u"LIKME_STIKLS", l.stikls);
    q.setParam(u"LIKME_PLASTMASA", l.plastmasa);
    q.setParam(u"LIKME_METALS", l.metals);
    q.setParam(u"LIKME_PAPIRS_KOMPON", l.papirs);
    q.setParam(u"LIKME_KOKSNE", l.koksne);
    q.setParam(u"LIKME_PET", l.pet);
    q.exec();
    // committed at once: the one settings row stays locked no longer than this save
    save.commit();
    return true;
}

// Distinguishes two failures: "8" is a number out of range, while "2.5", empty text or a value too
// large for int is not accepted as a number at all.
ArtikulaNrKluda ParbauditArtikulaNr(const QString& teksts) {
    bool ok = false;
    const int n = teksts.trimmed().toInt(&ok);
    if (!ok) return ArtikulaNrKluda::NavSkaitlis;
    return n >= 1 && n <= 7 ? ArtikulaNrKluda::Nav : ArtikulaNrKluda::Diapazons;
}

QVariantList TiktasNodalas(const db::Condition& nodalaWhere, const std::vector<qint64>& nodaluIsn,
                           int nodaluSkaits) {
    QVariantList r;
    if (nodalaWhere.isEmpty()) return r;
    // Stops at the smaller of the count and the vector's size: a count of 3 with five keys takes
    // the first three, and a count of 5 with three keys does not read past the end.
    for (int i = 0; i < nodaluSkaits && i < int(nodaluIsn.size()); ++i)
        r << nodaluIsn[size_t(i)];
    return r;
}

// MIN makes one item out of several matches, and article and name matches rank alike: an article
// match with key 90 loses to a name match with key 12. ARTIKULS7 has its own parameter because it
// is compared with a longer text.
QString PrecesMeklesanasSql() {
    return QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS OR ARTIKULS2 = "
                          ":ARTIKULS OR ARTIKULS3 = :ARTIKULS OR ARTIKULS4 = :ARTIKULS OR ARTIKULS5 = "
                          ":ARTIKULS OR ARTIKULS6 = :ARTIKULS OR ARTIKULS7 = :ARTIKULS7 OR GNOS "
                          "STARTING WITH :GNOS");
}

qint64 AtrastPreci(db::Connection& c, const QString& teksts) {
    // An empty prefix would match every item that has a name, so the lookup must not run with one.
    if (teksts.isEmpty()) return 0;
    // each parameter no longer than its column, so a long text matches nothing instead of failing
    db::Query q(c, PrecesMeklesanasSql());
    q.setParam(u"ARTIKULS", teksts.left(25));
    q.setParam(u"ARTIKULS7", teksts.left(50));
    q.setParam(u"GNOS", teksts.left(250));
    q.open();
    // MIN over no matches still returns a row, holding NULL, so the null test is what detects "not
    // found".
    return q.eof() || q.field(0).isNull() ? 0 : q.field(0).asInt64();
}

UzlimjuVaicajums CenuLapasSablonaVaicajums(db::Connection& c, const TAtlasesRezultati& a, qint64 klients) {
    const QString nosaukums =
        db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :ISN"),
                            {{QStringLiteral("ISN"), klients}}, QString());
    // Lists the names under which the selection conditions refer to their columns. Two of them are
    // short, the rest carry the table name, and sql() below needs all of them.
    db::ColumnList k;
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    // Joins the six selections into one condition; the department selection takes no part in this
    // list.
    const db::Condition atlase = VeidotAtlasesWhere({a.PrGrupaWhere, a.KlientsPrWhere, a.PreceIsnWhere,
                                                     a.PapGrupa1Where, a.PapGrupa2Where, a.PapGrupa3Where});
    QString cenas;
    // Each piece ends in a comma and a space, so the next part of the select list can follow
    // directly.
    for (int i = 1; i <= 16; ++i)
        cenas += QStringLiteral("N_KLPREC.PARDCENA%1, ").arg(i);
    UzlimjuVaicajums v;
    // The CAST gives the KLIENTS parameter a type, which the database cannot infer in a select
    // list. Net prices divide by 1 plus the VAT rate over 100, and a null rate counts as 0,
    // leaving the price unchanged. The join to N_PRGRUP drops goods without a matching group.
    v.sql =
        QStringLiteral("SELECT N_KLPREC.ISN, CAST(:KLIENTS AS VARCHAR(250)) KLIENTS, N_KLPREC.ARTIKULS, "
                       "N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS3, N_KLPREC.GNOS PRECE, N_KLPREC.GNOS, "
                       "N_KLPREC.BILDE, N_KLPREC.LITRAZA, N_KLPREC.DERDIENAS, N_KLPREC.ISPRKLIENT, "
                       "N_KLPREC.NODOKLIS PREC_PVN, ") +
        cenas +
        QStringLiteral(
            "N_KLPREC.PARDCENA1/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA1BEZPVN, "
            "N_KLPREC.PARDCENA4/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) PARDCENA4BEZPVN, N_KLPREC.WWW_COMENT, "
            "N_KLPREC.WWW_COMENT2, N_KLPREC.WWW_COMENT3 FROM N_KLPREC, N_PRGRUP WHERE "
            "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN") +
        (atlase.isEmpty() ? QString() : QStringLiteral(" AND ") + atlase.sql(k)) +
        QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS");
    // The selection's values are assigned first and the client's name added after; the other way
    // round the assignment would overwrite the name.
    v.parametri = atlase.params();
    v.parametri.set(QStringLiteral("KLIENTS"), nosaukums);
    return v;
}

// Counts the characters after the point and writes one zero fewer: "0.000000" has six and becomes
// "0.00000". "0.0" becomes "0.", and the next call finds none and starts again at seven. Text
// without a point also gives seven.
QString NakamaisCenuFormats(const QString& teksts) {
    const int punkts = teksts.indexOf(QLatin1Char('.'));
    const int d = punkts < 0 ? 0 : std::min<int>(8, int(teksts.size()) - punkts - 1);
    const QString sakums = QStringLiteral("Pārdošanas cenas formāts : 0.");
    return d > 0 ? sakums + QString(d - 1, QLatin1Char('0')) : sakums + QStringLiteral("0000000");
}

QString BruttoIzmaksuVirsraksts(int pret, const QString& pretTeksts, bool arPvnForma) {
    if (pret <= 0) return QStringLiteral("Pašizmaksas summa bez PVN");
    if (pret >= 17)
        return arPvnForma ? QStringLiteral("NET cena bez PVN") : QStringLiteral("NET summa bez PVN");
    // Swaps the last letter for "a" to change the grammatical case, so the list text has to end in
    // "cenu" for the caption to read correctly.
    return pretTeksts.left(pretTeksts.size() - 1) + QStringLiteral("a bez PVN");
}

int PeriodaMenesi(const QDate& no, const QDate& lidz) {
    // Years become months, so the turn of a year needs no special case: December 2023 to January
    // 2024 is 24289 - 24288 + 1 = 2. Days are ignored.
    return (lidz.year() * 12 + lidz.month()) - (no.year() * 12 + no.month()) + 1;
}

std::optional<HubaZinojums> RealizacijasParbaude(int veids, bool neraditIepCenu, bool irNodalas,
                                                 int nodaluSkaits, const QDate& no, const QDate& lidz) {
    // Comes before the other checks, so a user without the right gets this message even when the
    // department is missing too.
    if (neraditIepCenu && (veids == 1 || veids == 2))
        return HubaZinojums{"AtskApmaksPav", "btParvPzAtsakitesClick1",
                            "Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!"};
    // Kinds 7 and up, except 16, have no further conditions; below this line the kind is at most 6
    // or exactly 16.
    if (veids > 6 && veids != 16) return std::nullopt;
    if (!irNodalas)
        return HubaZinojums{"AtskZovade", "ObligatiNodala1",
                            "Lai veidotu atskaiti obligāti jāizvēlas nodaļa !!!"};
    if (veids == 16) {
        // A department condition can be set with nothing ticked, so the count is tested separately
        // from irNodalas. Kind 16 returns within this block and has no limit on the period.
        if (nodaluSkaits == 0 || nodaluSkaits > 14)
            return HubaZinojums{"AtskZovade", "btAtskRealizParPrecemClick1",
                                "Atlasītas vairāk par 14 nodaļām vai nav atlasīt neviena !!!"};
        return std::nullopt;
    }
    const int menesi = PeriodaMenesi(no, lidz);
    // January to October is 10 months and passes; one day in November makes it 11.
    if ((veids == 5 || veids == 6) && menesi > 10)
        return HubaZinojums{"AtskZovade", "btAtskRealizParPrecemClick2",
                            "Periods nedrīkst pārsniegt 10 mēnešus !!!"};
    // Touched months count, not elapsed time: 15 January 2024 to 1 January 2025 touches 13 and is
    // refused, though it is shorter than a year.
    if (veids <= 4 && menesi > 12)
        return HubaZinojums{"AtskZovade", "btAtskRealizParPrecemClick3",
                            "Periods nedrīkst pārsniegt 12 mēnešus !!!"};
    return std::nullopt;
}
