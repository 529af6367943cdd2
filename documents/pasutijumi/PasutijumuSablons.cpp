/*
 * Feeds the template invoice with the lines of one order. SagatavotSablonu must run first: it sets
 * the default statement, the calculated fields and their handler. The data set is then opened
 * either by order number on that statement, or with the statement SablonaVaicajums builds for the
 * user's line order. In both cases sqlSablonsCalcFields fills in terms and purchase values, so
 * either statement has to supply the columns it reads by name.
 */
#include "documents/pasutijumi/PasutijumuSablons.h"
#include "common/stock/Cenas.h"

#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumuIzskats.h"
#include "platform/core/Error.h"
#include <QFileInfo>

void SagatavotSablonu(db::DataSet& s) {
    // ATLAIDE is added as a signed percent, so a reduction is negative: price 10, quantity 2,
    // ATLAIDE -5 and NODOKLIS 21 give CENAARATL 9.5, SUMBEZPVNARATL 19 and SUMARPVNARATL 22.99.
    // The left joins keep lines whose order has no department, client, agent or unit.
    s.setSelectSql(QStringLiteral(
        "SELECT O_PASPRC.ISN, O_PASPRC.ISPRECE, O_PASPRC.DAUDZUMS, O_PASPRC.APSTIPRIN_DAUDZ, O_PASPRC.CENA, "
        "O_PASPRC.ATLAIDE, O_PASPRC.NODOKLIS, O_PASPRC.VALUTA, O_PASPRC.PIEZIMES, O_PASPRC.TERMINS, "
        "N_KLPREC.ARTIKULS, N_KLPREC.GNOS AS PRECE, N_KLPREC.MERVIENIBA, "
        "O_PASPAV.ISN AS ISPASPAV, O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPAV.PZ_SERIJA, "
        "O_PASPAV.DAT_PIEGADE, "
        "O_PASPAV.APM_LIDZ, O_PASPAV.APMNOTEIKUMI, O_PASPAV.APMNOTTERMINI, O_PASPAV.KOMENTARS, "
        "O_PASPAV.ISNODALA, "
        "O_PASPAV.KOPSUMMA, O_PASPAV.BEZPVNSUMMA, O_PASPAV.PVNSUMMA, "
        "O_PASPRC.CENA * (1 + COALESCE(O_PASPRC.ATLAIDE, 0) / 100) AS CENAARATL, "
        "O_PASPRC.CENA * O_PASPRC.DAUDZUMS AS SUMBEZPVN, "
        "O_PASPRC.CENA * O_PASPRC.DAUDZUMS * (1 + COALESCE(O_PASPRC.ATLAIDE, 0) / 100) AS SUMBEZPVNARATL, "
        "O_PASPRC.CENA * O_PASPRC.DAUDZUMS * (1 + COALESCE(O_PASPRC.ATLAIDE, 0) / 100) * "
        "(1 + COALESCE(O_PASPRC.NODOKLIS, 0) / 100) AS SUMARPVNARATL, "
        "N_DEPART.GNOS AS NODALA, N_DEPART.ADRESE AS NODALAS_ADRESE, N_KLIENT.GNOS AS KLIENTS, "
        "N_KLIENT.ADRESE AS KLIENTA_ADRESE, N_KLIENT.REGNR AS KLIENTA_REGNR, N_KLIENT.PVNKODS AS "
        "KLIENTA_PVNKODS, "
        "N_AGENTS.GNOS AS AGENTS, N_KL_STRV.GNOS AS STRUKTURVIENIBA "
        "FROM O_PASPRC JOIN O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON N_KLPREC.ISN = "
        "O_PASPRC.ISPRECE LEFT JOIN N_DEPART ON N_DEPART.ISN = O_PASPAV.ISNODALA LEFT JOIN N_KLIENT ON "
        "N_KLIENT.ISN = O_PASPAV.ISKLIENT LEFT JOIN N_AGENTS ON N_AGENTS.ISN = O_PASPAV.ISAGENTS LEFT JOIN "
        "N_KL_STRV ON N_KL_STRV.ISN = O_PASPAV.ISKLSTRV WHERE O_PASPRC.ISPASPAV = :ISPASPAV ORDER BY "
        "O_PASPRC.ISN"));
    // The numbered names must match those sqlSablonsCalcFields builds from its zero-based index
    // plus 1.
    for (int i = 1; i <= 3; ++i) {
        s.addCalcField(QStringLiteral("DalTermins_%1").arg(i), db::FieldType::Text, 50);
        s.addCalcField(QStringLiteral("DalSumma_%1").arg(i), db::FieldType::Real);
        s.addCalcField(QStringLiteral("DalProc_%1").arg(i), db::FieldType::Real);
        s.addCalcField(QStringLiteral("DalKoment_%1").arg(i), db::FieldType::Text, 100);
    }
    for (const char* f : {"IepCena", "IepSumma", "BrutoPelna", "UzcenojProc"})
        s.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    s.onCalcFields = &sqlSablonsCalcFields;
}

void AtvertSablonu(db::DataSet& s, int pasutijums) {
    s.close();
    s.setParam(QStringLiteral("ISPASPAV"), pasutijums);
    s.open();
}

void sqlSablonsCalcFields(db::DataSet& s) {
    const QString termini = s.field(u"APMNOTTERMINI").asString();
    if (!termini.isEmpty()) {
        const auto t = SablonaTermini(termini);
        // Once the order has any terms text, all three slots are written: with a single term,
        // DalSumma_2 and DalSumma_3 become 0 while their percents stay empty. Without terms text
        // none of these fields is set.
        for (int i = 0; i < 3; ++i) {
            const SablonaTermins& x = t[size_t(i)];
            s.field(QStringLiteral("DalTermins_%1").arg(i + 1)).setValue(x.termins);
            s.field(QStringLiteral("DalSumma_%1").arg(i + 1)).setValue(x.summa);
            // a percent that is not a number leaves its field empty
            if (x.procenti) s.field(QStringLiteral("DalProc_%1").arg(i + 1)).setValue(*x.procenti);
            s.field(QStringLiteral("DalKoment_%1").arg(i + 1)).setValue(x.komentars);
        }
    }
    // The purchase price is looked up for each row by goods, department and order date, so the row
    // must carry ISPRECE, ISNODALA and DATUMS.
    const double iep = PedejaIepirkumaCena(
        *s.connection(), s.field(u"ISPRECE").asInt(), s.field(u"ISNODALA").asInt(),
        QStringLiteral("CENA*(1+ATLAIDE/100)"), QStringLiteral("CENA"), s.field(u"DATUMS").asDate());
    const SablonaIepirkums v =
        SablonaIepirkumaVertibas(iep, s.field(u"DAUDZUMS").asDouble(), s.field(u"SUMBEZPVNARATL").asDouble());
    s.field(u"IepCena").setValue(v.IepCena);
    s.field(u"IepSumma").setValue(v.IepSumma);
    s.field(u"BrutoPelna").setValue(v.BrutoPelna);
    if (v.UzcenojProc) s.field(u"UzcenojProc").setValue(*v.UzcenojProc);
}

namespace {

// "N_PRGRUP.SECIBA_1, N_KLPREC.GNOS DESCENDING" as the data's order list: "N_PRGRUP.SECIBA_1",
// "N_KLPREC.GNOS DESC".
QStringList sbKartiba(const QString& kartiba) {
    QStringList r;
    for (const QString& d : kartiba.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList v = d.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (v.isEmpty()) continue;
        // A direction is looked for only after a column name, so a single word is kept as it is.
        // Ascending is the SQL default and is dropped; a "DESC" already in short form passes
        // unchanged.
        const QString virziens = v.size() > 1 ? v.last().toUpper() : QString();
        if (virziens == u"ASCENDING" || virziens == u"ASC")
            v.removeLast();
        else if (virziens == u"DESCENDING")
            v.last() = QStringLiteral("DESC");
        r << v.join(QLatin1Char(' '));
    }
    return r;
}

} // namespace

UzlimjuVaicajums SablonaVaicajums(db::Connection& c, const Lietotajs& l, int pasutijums,
                                  const QString& kartibaO_PRECE) {
    const db::Condition kurs =
        db::Condition().add(QStringLiteral("O_PASPAV.ISN"), db::Op::Equal, {pasutijums});
    // the grid's names become the lines query's columns and expressions; what the check refuses is the
    // entry order
    const QStringList kartiba =
        sbKartiba(kartibaO_PRECE.trimmed().isEmpty() ? QString() : PasutijumuRinduKartiba(kartibaO_PRECE));
    if (!kartiba.isEmpty()) {
        // Only a core::Error from building the statement leads to the order by goods name. The
        // call to PasutijumuRinduKartiba stands outside the try, and an error from the last call
        // below also reaches the caller.
        try {
            return PlauktuZimjuDati(c, l, 7, kurs, kartiba);
        } catch (const core::Error&) {
            // a column of the lines grid that these data do not have: by goods name, without a word
        }
    }
    return PlauktuZimjuDati(c, l, 7, kurs, {QStringLiteral("N_KLPREC.GNOS")});
}

void AtvertSablonu(db::DataSet& s, const UzlimjuVaicajums& v) {
    s.close();
    // The data set keeps this statement afterwards, so the overload taking an order number would
    // then run it instead of the one set by SagatavotSablonu.
    s.setSelectSql(v.sql);
    for (const auto& [n, val] : v.parametri.items())
        s.setParam(n, val);
    s.open();
}

SablonaVeids SablonaFailaVeids(const QString& fails) {
    // Only the part after the last point counts: "a.QR2" goes to the designer, while "a.qr2.docx"
    // and a name without an extension go to Word.
    return QFileInfo(fails).suffix().toLower() == u"qr2" ? SablonaVeids::Dizainers : SablonaVeids::Word;
}
