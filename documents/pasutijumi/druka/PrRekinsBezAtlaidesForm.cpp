/*
 * Lays out an order invoice whose line prices include the discount, then fills it in when printing
 * starts. The constructor creates the bands and named labels through the helpers of
 * TPasutRekinaRamis, and QuickRep1BeforePrint opens the query and finds the same labels by name,
 * so a renamed label has to change in both places. The m_derigums flag ties together the
 * ShDerTermins column, its calculation and the DERDIENAS field in the query. The order's values
 * are read from the opened rows, so sakt() has to come first.
 */
#include "documents/pasutijumi/druka/PrRekinsBezAtlaidesForm.h"
#include "platform/core/Clock.h"

#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"

TPrRekinsBezAtlaides::TPrRekinsBezAtlaides(db::Connection& db)
    : TPrRekinsBezAtlaides(db, QStringLiteral("PrRekinsBezAtlaides"), false) {}

TPrRekinsBezAtlaides::TPrRekinsBezAtlaides(db::Connection& db, const QString& name, bool derigums)
    : TPasutRekinaRamis(db, name, QStringLiteral("Rēķins")), m_derigums(derigums) {
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"SUMMABEZPVN", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "NODOKLIS", "ATLAIDE"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    // The calculated field is added just for the shelf-life variant, because its handler reads
    // DERDIENAS, which the query selects under the same flag.
    if (m_derigums) {
        ReportSQL.addCalcField(QStringLiteral("ShDerTermins"), db::FieldType::Text, 10);
        // DerigumaTermins gets today's date and not the order's DATUMS, so a reprint on another
        // day can show another date.
        ReportSQL.onCalcFields = [](db::DataSet& ds) {
            ds.field(QStringLiteral("ShDerTermins"))
                .setValue(core::dateText(
                    DerigumaTermins(core::today(), ds.field(QStringLiteral("DERDIENAS")).asDouble())));
        };
    }
    rep::Band* t = virsrakstaJosla(98, true);
    rep::Band* d = t->addChild(QStringLiteral("bndDalitaApmaksa"), 6);
    d->addLabel(QStringLiteral("lbApmNosacijumiCap"), 0, 1, 44, 4.5, QStringLiteral("Apmaksas nosacījumi :"))
        ->font = rep::defaultFont(9, true);
    rep::Element* m = d->addLabel(QStringLiteral("lbApmRinda"), 45, 1, 145, 4.5, QString());
    m->font = rep::defaultFont(9);
    // The whole schedule goes into this one caption, its lines joined by line breaks, so the label
    // has to grow with their number.
    m->stretch = true;

    const Qt::Alignment r = Qt::AlignRight;
    rep::Column vieniba = m_derigums ? rep::Column{.caption = "Derīguma termiņš",
                                                   .field = "ShDerTermins",
                                                   .width = 24,
                                                   .align = Qt::AlignHCenter}
                                     : rep::Column{.caption = "Mērv.", .field = "MERVIENIBA", .width = 24};
    rep::Band* c = tabulaUnKopsummas({
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 24},
        {.caption = "Zovade nosaukums",
         .field = "PRECE",
         .width = 62,
         .name = "DTNosaukums",
         .stretch = true},
        vieniba,
        {.caption = "Cena bez PVN", .field = "CENABEZPVN", .width = 24, .align = r},
        {.caption = "Daudzums", .field = "DAUDZUMS", .width = 24, .align = r},
        {.caption = "Summa bez PVN ", .field = "SUMMABEZPVN", .width = 27, .align = r},
    });
    rep::Band* p = c->addChild(QStringLiteral("childParaksti"), 8);
    p->addLabel(QStringLiteral("shVaditajs"), 0, 2, 150, 4.5, QString())->font = rep::defaultFont(9, true);
}

void TPrRekinsBezAtlaides::QuickRep1BeforePrint() {
    // The percentage is added, so a discount is a negative ATLAIDE: price 10, ATLAIDE -5 and
    // quantity 3 give a CENABEZPVN of 9.50 and a SUMMABEZPVN of 28.50. A null ATLAIDE counts as 0.
    // The joins are inner, so a line drops out when its product, department or client row is not
    // found.
    sakt(QStringLiteral("SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PASPRC.ISN, "
                        "O_PASPRC.ISPASPAV, O_PASPRC.CENA, "
                        "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) CENABEZPVN, "
                        "O_PASPRC.CENA*O_PASPRC.DAUDZUMS*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100) SUMMABEZPVN, "
                        "O_PASPRC.DAUDZUMS, "
                        "O_PASPAV.KOPSUMMA, O_PASPAV.PVNSUMMA, O_PASPAV.BEZPVNSUMMA, O_PASPRC.NODOKLIS, "
                        "O_PASPRC.ATLAIDE, N_KLPREC.ARTIKULS, N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, "
                        "N_KLPREC.INOS, N_KLPREC.MERVIENIBA, ") +
         (m_derigums ? QStringLiteral("N_KLPREC.DERDIENAS, ") : QString()) +
         QStringLiteral("N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, "
                        "N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, O_PASPAV.PIEGADPIRCEJS, "
                        "O_PASPAV.KOMENTARS, O_PASPAV.APM_LIDZ, O_PASPAV.ISNODALA, O_PASPAV.APMNOTTERMINI, "
                        "O_PASPAV.REKVIZITIFROM FROM O_PASPAV, O_PASPRC, N_KLPREC, N_DEPART, N_KLIENT WHERE "
                        "O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND "
                        "O_PASPAV.ISNODALA = N_DEPART.ISN AND O_PASPAV.ISKLIENT = N_KLIENT.ISN AND "
                        "O_PASPAV.ISN = :ISN"));
    const int no = rinda("REKVIZITIFROM").toInt();
    sutitajs(no == 1 || no == 2);
    pvn5();
    kopsummas();

    // the manager from the settings, or the issuing user when the program knows the full name
    const QString vards = FormasLietotajs(*this).LietotajaPilnaisVards;
    if (vards.isEmpty()) {
        const QString vaditajs = Isi2(QStringLiteral("VADITAJS")).toString();
        // Without a manager in the settings the signature line ends after the underscores, with no
        // empty brackets.
        el("shVaditajs")->caption =
            QStringLiteral("Vadītājs :________________________________") +
            (vaditajs.isEmpty() ? QString() : QLatin1Char('(') + vaditajs + QLatin1Char(')'));
    } else {
        el("shVaditajs")->caption =
            QStringLiteral("Izpildītājs :________________________________(") + vards + QLatin1Char(')');
    }
    // The price format is asked for at print time, unlike the formats fixed in the constructor.
    el("CENABEZPVN")->mask = cenasMaska();

    MaksajumuSkaits = 0;
    SadalitaSumma = 0;
    const QString termini = rinda("APMNOTTERMINI").toString();
    // The band is switched both ways, so a form printed again for another order does not keep the
    // earlier state.
    josla("bndDalitaApmaksa")->enabled = !termini.isEmpty();
    el("lbApmRinda")->caption = termini.isEmpty()
                                    ? QString()
                                    // the schedule's amounts are parts of the order's euro total
                                    : ApmaksasNosacijumuRindas(termini, rinda("KOPSUMMA").toDouble(),
                                                               rinda("APM_LIDZ").toDateTime().date())
                                          .join(QLatin1Char('\n'));
}
