/*
 * Supplies the data behind the approval of buyers' orders: it lists order lines with their stock
 * figures, stores quantities or a price typed on a line, and builds "mailto:" links for chosen
 * lines. The list statement is put together from fixed parts, with the values bound as parameters
 * and the sort text checked against a known set. The functions that write ask for the user's
 * rights first and then update one line inside a save scope. The functions that build links walk
 * sorted rows and close a link text whenever the buyer or goods group changes.
 */
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"
#include "common/stock/PieejamieAtlikumi.h"

#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QUrl>
#include <QUrlQuery>
#include <map>

double BrivaisDaudzums(db::Connection& c, int prece, int nodala) {
    // the status window's free stock: one figure wherever it shows
    return PasutitaisDaudzums(c, prece, nodala);
}

// A service is recognised by 'T' in PAKALPOJ and returns the constant at once, so no stock is
// looked up for it. Any other value, an empty one included, goes on to the department's stock.
double IzrakstamaisAtlikums(db::Connection& c, int prece, int nodala) {
    if (GetNotUseString(c, QStringLiteral("N_KLPREC"), prece, QStringLiteral("PAKALPOJ")) ==
        QStringLiteral("T"))
        return PakalpojumaAtlikums;
    return TekosaisAtlikums(c, prece, nodala, QStringLiteral("K"));
}

// The name is looked up in upper case, so a grid field such as "BrAtlikums" is searched as
// "BRATLIKUMS". That one is not in the map and gets the general order by buyer, article and goods.
// Stock figures are computed after the query, so the statement could not sort by them.
QString ApstiprinasanasKartiba(const QString& lauks) {
    static const std::map<QString, QString> kartibas{
        {QStringLiteral("ARTIKULS"), QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.GNOS")},
        {QStringLiteral("PRECE"), QStringLiteral("N_KLPREC.GNOS")},
        {QStringLiteral("DAUDZUMS"), QStringLiteral("O_PASPRC.DAUDZUMS")},
        {QStringLiteral("DATUMS"), QStringLiteral("O_PASPAV.DATUMS, N_KLIENT.GNOS, N_KLPREC.ARTIKULS")},
        {QStringLiteral("NR_PAVADZ"), QStringLiteral("O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS, N_KLPREC.ARTIKULS")},
        {QStringLiteral("PIRCEJS"),
         QStringLiteral("N_KLIENT.GNOS, N_KL_STRV.GNOS, N_KLPREC.ARTIKULS, O_PASPAV.DATUMS")}};
    const auto i = kartibas.find(lauks.toUpper());
    return i != kartibas.end() ? i->second
                               : QStringLiteral("N_KLIENT.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS");
}

namespace {

// Only the sorts of the title table reach the statement; anything else sorts by buyer.
QString parbauditaKartiba(const QString& k) {
    // Must stay equal to the PIRCEJS entry of ApstiprinasanasKartiba.
    static const QString pec =
        QStringLiteral("N_KLIENT.GNOS, N_KL_STRV.GNOS, N_KLPREC.ARTIKULS, O_PASPAV.DATUMS");
    // The list has to name each key of the map; a sort missing here would silently turn into the
    // buyer's. The empty name at the end lets the general fallback order pass as well. An empty k
    // equals none of these texts, so a window where no title was clicked yet sorts by buyer.
    for (const char* l : {"ARTIKULS", "PRECE", "DAUDZUMS", "DATUMS", "NR_PAVADZ", "PIRCEJS", ""})
        if (ApstiprinasanasKartiba(QString::fromLatin1(l)) == k) return k;
    return pec;
}

} // namespace

// Runs one statement for the lines and then adds the stock figures line by line. Only orders with
// PIEGADPIRCEJS = 2 take part, and both ends of the period belong to it. The structural unit is a
// left join, so an order without one is still listed.
std::vector<ApstiprinasanasRinda> ApstiprinasanasSaraksts(db::Connection& c, const ApstiprinasanasAtlase& a) {
    QString sql = QStringLiteral(
        "SELECT O_PASPRC.ISN, N_KLIENT.GNOS AS PIRCEJS, N_KLPREC.GNOS AS PRECE, O_PASPRC.ISPRECE, "
        "N_KLPREC.ARTIKULS, O_PASPRC.DAUDZUMS, O_PASPRC.CENA, O_PASPRC.ATLAIDE, O_PASPRC.APSTIPRIN_DAUDZ - "
        "O_PASPRC.ATKR_DAUDZ AS NEATKRAUTS, O_PASPRC.ATKR_DAUDZ, O_PASPAV.ISNODALA, O_PASPAV.DATUMS, "
        "O_PASPAV.NR_PAVADZ, O_PASPAV.ISKLSTRV, N_KL_STRV.GNOS AS STRUKTURV, O_PASPAV.ISAGENTS, "
        "O_PASPAV.ISKLIENT, O_PASPAV.ISMASINA, O_PASPAV.ISAPMAKSVEIDS, N_KLIENT.BANKNR, "
        "N_KLIENT.SANEMPERSONA, O_PASPAV.KOMENTARS, O_PASPRC.ISPRECAGENTS, O_PASPRC.APSTIPRIN_DAUDZ "
        "FROM O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = "
        "O_PASPRC.ISPRECE JOIN N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT LEFT JOIN N_KL_STRV ON "
        "N_KL_STRV.ISN = O_PASPAV.ISKLSTRV WHERE O_PASPAV.PIEGADPIRCEJS = 2 AND O_PASPAV.DATUMS BETWEEN "
        ":DAT_NO AND :DAT_LIDZ");
    db::Params p{{"DAT_NO", a.no}, {"DAT_LIDZ", a.lidz}};
    // The "Visi" flag wins over a chosen buyer, and buyer 0 adds no condition either.
    if (!a.visi && a.pircejs > 0) {
        sql += QStringLiteral(" AND O_PASPAV.ISKLIENT = :ISKLIENT");
        p.set(QStringLiteral("ISKLIENT"), a.pircejs);
    }
    // A comparison with NULL is never true in SQL, so empty quantities need their own branches. A
    // line with 10 ordered, 4 approved and nothing shipped yet is found by both choices: 10 > 4
    // with an empty shipped quantity in the first, 4 > 0 with an empty shipped quantity in the
    // second. Once all 10 are approved, only the second choice finds it.
    if (a.atlasePec == 0)
        sql += QStringLiteral(
            " AND (O_PASPRC.DAUDZUMS > O_PASPRC.APSTIPRIN_DAUDZ OR O_PASPRC.APSTIPRIN_DAUDZ IS NULL) AND "
            "(O_PASPRC.DAUDZUMS > O_PASPRC.ATKR_DAUDZ OR O_PASPRC.ATKR_DAUDZ IS NULL)");
    else
        sql += QStringLiteral(" AND (O_PASPRC.APSTIPRIN_DAUDZ > O_PASPRC.ATKR_DAUDZ OR "
                              "(O_PASPRC.APSTIPRIN_DAUDZ > 0 AND O_PASPRC.ATKR_DAUDZ IS NULL))");
    // ORDER BY cannot take a bound parameter, which is why the sort text is checked before it is
    // joined in. The line key at the end settles ties, so equal rows keep their places between
    // reloads.
    sql += QStringLiteral(" ORDER BY ") + parbauditaKartiba(a.kartiba) + QStringLiteral(", O_PASPRC.ISN");
    db::Query q(c, sql);
    q.setParams(p);
    std::vector<ApstiprinasanasRinda> r;
    for (q.open(); !q.eof(); q.next()) {
        ApstiprinasanasRinda x;
        x.isn = q.field(u"ISN").asInt();
        x.pircejs = q.field(u"PIRCEJS").asString();
        x.prece = q.field(u"PRECE").asString();
        x.isprece = q.field(u"ISPRECE").asInt();
        x.artikuls = q.field(u"ARTIKULS").asString();
        x.daudzums = q.field(u"DAUDZUMS").asDouble();
        x.cena = q.field(u"CENA").asDouble();
        x.atlaide = q.field(u"ATLAIDE").asDouble();
        // The difference is NULL as soon as either quantity is, and the optional then stays empty,
        // so the grid can show a blank instead of 0.
        if (!q.field(u"NEATKRAUTS").isNull()) x.neatkrauts = q.field(u"NEATKRAUTS").asDouble();
        x.atkrDaudz = q.field(u"ATKR_DAUDZ").asDouble();
        x.isnodala = q.field(u"ISNODALA").asInt();
        x.datums = q.field(u"DATUMS").asDate();
        x.nrPavadz = q.field(u"NR_PAVADZ").asString();
        x.isklstrv = q.field(u"ISKLSTRV").asInt();
        x.strukturv = q.field(u"STRUKTURV").asString();
        x.isagents = q.field(u"ISAGENTS").asInt();
        x.isklient = q.field(u"ISKLIENT").asInt();
        x.ismasina = q.field(u"ISMASINA").asInt();
        x.isapmaksveids = q.field(u"ISAPMAKSVEIDS").asInt();
        x.banknr = q.field(u"BANKNR").asInt();
        x.sanempersona = q.field(u"SANEMPERSONA").asString();
        x.komentars = q.field(u"KOMENTARS").asString();
        x.isprecagents = q.field(u"ISPRECAGENTS").asInt();
        // the statement's own read of the line is as fresh as a second read by its key
        x.apstiprinDaudz = q.field(u"APSTIPRIN_DAUDZ").asDouble();
        // Both stock figures are looked up separately for every row while the list query is still
        // open, so the time to load grows with the number of lines.
        x.tekAtlikums = TekosaisAtlikums(c, x.isprece, x.isnodala, QStringLiteral("K"));
        // The period rule also gets the line's own key and the chosen dates. Department 0 stands
        // for all departments, and visasNodalas has an effect only when brivaisPeriodam is set.
        x.brAtlikums = a.brivaisPeriodam ? PieejamaisDaudzums(c, x.isprece, a.visasNodalas ? 0 : x.isnodala,
                                                              x.isn, a.no, a.lidz)
                                         : BrivaisDaudzums(c, x.isprece, x.isnodala);
        r.push_back(std::move(x));
    }
    return r;
}

void SaglabatRindasSkaitli(db::Connection& c, const Lietotajs& l, int isn, const QString& kolonna,
                           const QString& teksts) {
    // The right is asked before the text is even parsed, so a user without it gets the refusal
    // whatever was typed.
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    // A column name cannot be bound as a parameter and is formatted into the statement, so it must
    // be one of these two. A new editable column has to be added to this list.
    const QString k =
        db::checkedIdentifier(kolonna, {QStringLiteral("APSTIPRIN_DAUDZ"), QStringLiteral("CENA")});
    // Parsing comes before the save scope, so bad text never starts a save.
    const std::optional<double> d = core::parseNumber(teksts.trimmed());
    if (!d) throw core::Error(QStringLiteral("'%1' nav skaitlis").arg(teksts.trimmed()));
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET %1 = :D WHERE ISN = :ISN").arg(k));
    u.setParam(u"D", *d).setParam(u"ISN", isn);
    u.exec();
    save.commit();
}

// Shares the rights check, the parsing and the commit with the general function and fixes only the
// column.
void SaglabatApstiprinDaudz(db::Connection& c, const Lietotajs& l, int isn, const QString& teksts) {
    SaglabatRindasSkaitli(c, l, isn, QStringLiteral("APSTIPRIN_DAUDZ"), teksts);
}

void UzstaditAtkrauto(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, int isn,
                      double daudzums) {
    // The right asked is the one for creating a document of kind veids, not the one for editing
    // orders that SaglabatRindasSkaitli asks.
    PrasitTiesibas(l, veids, Darbiba::Jauns);
    db::SaveScope s(c);
    // Sets the shipped quantity to the given figure and does not add to it, so the caller passes
    // the new total.
    db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = :D WHERE ISN = :ISN"));
    u.setParam(u"D", daudzums).setParam(u"ISN", isn);
    u.exec();
    s.commit();
}

namespace {

// The address goes in as decoded text, and QUrl encodes what a path may not hold. QUrlQuery
// expects values that are already percent-encoded, so subject and body are encoded first;
// otherwise an "&" in a goods name would end the body early. The line breaks of the body travel as
// %0A.
QString epastaSaite(const QString& adresati, const QString& body) {
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(adresati, QUrl::DecodedMode);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("Subject"),
                   QString::fromUtf8(QUrl::toPercentEncoding(QStringLiteral("Atnacis jusu pasutijums "))));
    q.addQueryItem(QStringLiteral("body"), QString::fromUtf8(QUrl::toPercentEncoding(body)));
    u.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return u.toString(QUrl::FullyEncoded);
}

QString rindasTeksts(const QString& nr, const QString& prece) {
    return QStringLiteral(" Pasūtījums Nr") + nr + QStringLiteral(" Prece ") + prece + QLatin1Char('\n');
}

} // namespace

// An empty selection returns before the query, since the key list would have nothing to put
// between the brackets of IN. The structural units are an inner join, so a buyer without any gives
// no link.
QStringList PircejuEpasti(db::Connection& c, const std::vector<int>& rindas) {
    QStringList saites;
    if (rindas.empty()) return saites;
    std::vector<qint64> keys(rindas.begin(), rindas.end());
    db::Query q(
        c,
        QStringLiteral("SELECT O_PASPAV.ISKLIENT, N_KL_STRV.E_MAIL1, N_KL_STRV.E_MAIL2, "
                       "N_KL_STRV.E_MAIL3, N_KL_STRV.E_MAIL4, N_KL_STRV.E_MAIL5, N_KLPREC.GNOS AS "
                       "PRECE, O_PASPAV.NR_PAVADZ FROM O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = "
                       "O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE JOIN "
                       "N_KL_STRV ON N_KL_STRV.ISKLIENT = O_PASPAV.ISKLIENT WHERE O_PASPRC.ISN IN (") +
            db::keyListSql(keys) +
            QStringLiteral(") ORDER BY O_PASPAV.ISKLIENT, O_PASPAV.NR_PAVADZ, O_PASPRC.ISN, N_KL_STRV.ISN"));
    int klients = -1;
    QString body;
    QStringList adreses;
    // Closes one buyer: every address that is not blank gets its own link, all with the same text.
    auto beigt = [&] {
        for (const QString& a : adreses)
            if (!a.trimmed().isEmpty()) saites << epastaSaite(a.trimmed(), body);
    };
    for (q.open(); !q.eof(); q.next()) {
        // Works only because the rows come sorted by buyer first. The value -1 marks that no buyer
        // has begun, so the first row does not close an empty one.
        if (q.field(0).asInt() != klients) {
            if (klients != -1) beigt();
            klients = q.field(0).asInt();
            body.clear();
        }
        body += rindasTeksts(q.field(u"NR_PAVADZ").asString(), q.field(u"PRECE").asString());
        adreses.clear();
        for (int i = 1; i <= 5; ++i)
            adreses << q.field(i).asString();
    }
    // No change of buyer follows the last row, so the last buyer is closed here.
    if (klients != -1) beigt();
    return saites;
}

// Groups the chosen lines by goods group in the same way as PircejuEpasti does by buyer. The
// recipients come from the group's MANAGER text, a list of N_AGENTS keys.
QStringList MenedzeruEpasti(db::Connection& c, const std::vector<int>& rindas) {
    QStringList saites;
    if (rindas.empty()) return saites;
    std::vector<qint64> keys(rindas.begin(), rindas.end());
    db::Query q(c, QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, N_PRGRUP.MANAGER, N_KLPREC.GNOS AS PRECE, "
                                  "O_PASPAV.NR_PAVADZ FROM O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = "
                                  "O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE JOIN "
                                  "N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA WHERE O_PASPRC.ISN IN (") +
                       db::keyListSql(keys) +
                       QStringLiteral(") ORDER BY N_KLPREC.ISPRGRUPA, O_PASPAV.NR_PAVADZ, O_PASPRC.ISN"));
    int grupa = -1;
    QString body, menedzeri;
    auto beigt = [&] {
        // A group without managers, or one whose managers have no mail address, is passed over
        // without a message.
        if (menedzeri.trimmed().isEmpty()) return;
        std::vector<qint64> agenti;
        try {
            agenti = db::parseKeyList(menedzeri.trimmed());
        } catch (const core::Error&) {
            return; // a list that is not keys names no one
        }
        if (agenti.empty()) return;
        QString adresati;
        db::Query a(c, QStringLiteral("SELECT MAIL FROM N_AGENTS WHERE ISN IN (") + db::keyListSql(agenti) +
                           QStringLiteral(") ORDER BY ISN"));
        // All managers of a group share one link: two agents with addresses give both in one
        // recipient text, each followed by a semicolon.
        for (a.open(); !a.eof(); a.next())
            if (!a.field(0).asString().trimmed().isEmpty())
                adresati += a.field(0).asString().trimmed() + u';';
        if (!adresati.isEmpty()) saites << epastaSaite(adresati, body);
    };
    for (q.open(); !q.eof(); q.next()) {
        if (q.field(0).asInt() != grupa) {
            if (grupa != -1) beigt();
            grupa = q.field(0).asInt();
            body.clear();
        }
        body += rindasTeksts(q.field(u"NR_PAVADZ").asString(), q.field(u"PRECE").asString());
        // Each row of a group carries the same MANAGER text, so keeping the latest is enough for
        // the moment the group is closed.
        menedzeri = q.field(1).asString();
    }
    if (grupa != -1) beigt();
    return saites;
}
