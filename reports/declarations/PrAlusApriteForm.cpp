/*
 * Draws a beer circulation form in which each row carries the article, its strength and its
 * volume, and fills it at each run. The constructor sets the margins, the head, the column table
 * and a tall closing band with breakdown headings, value and signatures. Sagatavot reads the rows
 * into m_dati and the value into Vertiba, appends the rows to m_rindas as ready text and writes
 * the totals into labels found by name. Figures are formatted here and not by the report, so a
 * blank stands for zero throughout the decalitre columns.
 */
#include "reports/declarations/PrAlusApriteForm.h"

#include "platform/core/NumberFormat.h"

namespace {
// Together with the 5 mm margins set in the constructor this makes 297, the long side of an A4
// sheet. The columns take up 267.3 of it.
const double AlPlatums = 287;
// The position of a name decides which value of a row it gets, so the append in Sagatavot has to
// keep this order.
const QStringList AlLauki = {
    QStringLiteral("NRPK"),      QStringLiteral("GRUPA"),     QStringLiteral("ARTIKULS"),
    QStringLiteral("ALKOHOLS"),  QStringLiteral("LITRAZA"),   QStringLiteral("PIEGADATAJS"),
    QStringLiteral("PVNKODS"),   QStringLiteral("SAK_ATLIK"), QStringLiteral("SANEMTS"),
    QStringLiteral("PARV_UZ"),   QStringLiteral("IZRAKST"),   QStringLiteral("PARV_NO"),
    QStringLiteral("BEIG_ATLIK")};

// Decalitres as the form prints them: one decimal, empty when it reads as zero.
QString AlDal(double v) {
    // The text is tested after rounding: 0.04 gives "0.0" and -0.04 gives "-0.0", both shown as
    // blank, while 12.34 shows as "12.3".
    const QString t = core::formatFloat(u"#0.0", v, QLatin1Char('.'));
    return t == QLatin1String("0.0") || t == QLatin1String("-0.0") ? QString() : t;
}
// Blank only when there is no value at all; a zero that is present is still passed on to be
// printed, unlike in AlDal.
QString AlSkaitlis(const std::optional<double>& v) {
    return v ? core::shortestText(*v) : QString();
}
} // namespace

TPrAlusAprite::TPrAlusAprite(db::Connection& db)
    : TPrApritesForma(db, QStringLiteral("PrAlusAprite"),
                      QStringLiteral("Pārskats par alus apriti vairumtirdzniecībā"), AlLauki, AlPlatums) {
    QuickRep1.page.leftMm = QuickRep1.page.rightMm = 5;

    const QFont teksts = rep::defaultFont(8), trekns = rep::defaultFont(8, true);
    QRBand1->height = 40;
    Uzraksts("lbVeidlapa", 0, 0, 60, QStringLiteral("Veidlapa Nr.AL4"), trekns);
    Uzraksts("lbPielikums", AlPlatums - 90, 0, 90, QStringLiteral("38. pielikums Ministru kabineta"), teksts)
        ->align = Qt::AlignRight;
    Uzraksts("lbNoteikumi", AlPlatums - 90, 4, 90, QStringLiteral("2005. gada 30.augusta noteikumiem Nr.662"),
             teksts)
        ->align = Qt::AlignRight;
    Uzraksts("QRLabelVirsraksts", 0, 9, AlPlatums, QString(), rep::defaultFont(14, true));
    Uzraksts("lbKomersants", 0, 16, 100,
             QStringLiteral("Komersants, kas veic alkoholisko dzērienu (alus) vairumtirdzniecību:"), teksts);
    Uzraksts("shISIORGNOS2", 101, 16, 100, QString(), trekns);
    Uzraksts("lbAdrese", 0, 21, 100, QStringLiteral("Juridiskā adrese:"), teksts);
    Uzraksts("shISIORGADR", 101, 21, 100, QString(), trekns);
    Uzraksts("lbLicence", 0, 26, 100, QStringLiteral("Speciālā atļauja (licence):"), teksts);
    Uzraksts("shLicence", 101, 26, 100, QString(), trekns);
    Uzraksts(
        "lbAkcizes", 0, 31, 160,
        QStringLiteral(
            "Akcīzes identifikācijas Nr. _______________________________________________________________"),
        teksts);
    Uzraksts("lbIzpilditajs", AlPlatums - 85, 21, 85,
             QStringLiteral("Izpildītājs (amats, v., uzv.)______________________"), teksts);
    Uzraksts("lbTelefons", AlPlatums - 85, 26, 85,
             QStringLiteral("Telefons, fakss, e-pasta adrese_________________"), teksts);

    // ALKOHOLS and LITRAZA have no heading because the text over ARTIKULS names all three: code,
    // strength and volume. Entries with an empty field name are columns for which the rows carry
    // no figure.
    const std::initializer_list<ApritesKolonna> kolonnas = {
        {"Alus", "Nr. P.K", "NRPK", 10.1, Qt::AlignRight},
        {"Alus", "Grupa", "GRUPA", 13.8, Qt::AlignHCenter},
        {"Alus", "Sort.kods, spirta daudz.(%), tilp(l)", "ARTIKULS", 21.7, Qt::AlignLeft},
        {"", "", "ALKOHOLS", 7.7, Qt::AlignRight},
        {"", "", "LITRAZA", 7.7, Qt::AlignRight},
        {"Piegādātājs", "Nosaukums", "PIEGADATAJS", 81.5, Qt::AlignLeft},
        {"Piegādātājs", "Nod.maks.kods", "PVNKODS", 20.9, Qt::AlignLeft},
        {"", "Sākuma atlikums dal", "SAK_ATLIK", 10.8, Qt::AlignRight},
        {"", "Iepirkts dal", "SANEMTS", 10.6, Qt::AlignRight},
        {"", "Saņ.No sav. str. dal", "PARV_UZ", 12.4, Qt::AlignRight},
        {"", "Realizēts dal", "IZRAKST", 11.4, Qt::AlignRight},
        {"", "Pārviet. uz savu mazumt. dal", "PARV_NO", 15.9, Qt::AlignRight},
        {"", "Eksportets dal", "", 13.5, Qt::AlignRight},
        {"", "Nosutits uz ES dal", "", 9.8, Qt::AlignRight},
        {"", "Zudumi dal", "", 7.9, Qt::AlignRight},
        {"", "Beigu atlikums dal", "BEIG_ATLIK", 11.6, Qt::AlignRight},
    };
    QRBand3->height = 20;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    // Everything after the rows stands in this one band at fixed heights; the last signature line
    // ends at 53 + 4 = 57, so the band cannot be made much lower.
    QRBand4->height = 60;
    QRBand4->frame.top = QRBand4->frame.bottom = true;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 10, 1, 60, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
    IzvietotKolonnas(kolonnas, 8, {QStringLiteral("PIEGADATAJS"), QStringLiteral("PVNKODS")}, false);
    const QFont maza = rep::defaultFont(7);
    // The two breakdown headings stand side by side, 140 wide each: the first from 0, the second
    // from 145 to 285, just within the form's width.
    QRBand4
        ->addLabel(QStringLiteral("lbAtsifrejums1"), 0, 8, 140, 4,
                   QStringLiteral("1.tabulas 10. ailes \"realizēts (dal)\" atšifrējums"))
        ->font = trekns;
    QRBand4
        ->addLabel(
            QStringLiteral("lbAtsifrejums1K"), 0, 12, 140, 4,
            QStringLiteral("Nr.p.k. | Saņēmēja: Nosaukums | Nodokļu maksātāja reģistracijas kods | Speciālās "
                           "atļaujas (licences) numurs | Realizēts Dal"))
        ->font = maza;
    QRBand4
        ->addLabel(QStringLiteral("lbAtsifrejums2"), 145, 8, 140, 4,
                   QStringLiteral("1.tabulas 12.ailes \"Eksportēts (dal)\" un 19.ailes \"Nosūtīts citai ES "
                                  "dalībvalstij (dal)\" atšifrējums"))
        ->font = trekns;
    QRBand4
        ->addLabel(
            QStringLiteral("lbAtsifrejums2K"), 145, 16, 140, 4,
            QStringLiteral("Nr.p.k. | Valsts uz kuru eksportē produkciju | Eksportēts dal | Nosūtīts citai "
                           "ES dalībvalstij (dal)"))
        ->font = maza;
    QRBand4
        ->addLabel(QStringLiteral("lbVertiba"), 0, 24, 120, 4,
                   QStringLiteral("Latvijas Republikā Realizētās produkcijas vērtība (EUR bez PVN):"))
        ->font = teksts;
    // Stays empty until Sagatavot finds it by name and fills in the value.
    QRBand4->addLabel(QStringLiteral("shVertiba"), 121, 24, 30, 4, QString())->font = trekns;
    QRBand4
        ->addLabel(QStringLiteral("lbEksports"), 0, 29, 120, 4,
                   QStringLiteral("Eksportētās produkcijas vērtība (EUR):"))
        ->font = teksts;
    QRBand4
        ->addLabel(QStringLiteral("lbES"), 0, 34, 120, 4,
                   QStringLiteral("ES dalībvalstīm nosūtītās produkcijas vērtība:"))
        ->font = teksts;
    QRBand4
        ->addLabel(
            QStringLiteral("lbParaksts1"), 0, 41, 220, 4,
            QStringLiteral("Komersanta valdes locekļa(u)_______________________________________________"
                           "/paraksts, atšifrējums/"))
        ->font = teksts;
    QRBand4
        ->addLabel(QStringLiteral("lbParaksts2"), 0, 47, 220, 4,
                   QStringLiteral("Galvenais grāmatvedis:_______________________________________________"
                                  "/paraksts, atšifrējums/"))
        ->font = teksts;
    QRBand4
        ->addLabel(
            QStringLiteral("lbParaksts3"), 0, 53, 220, 4,
            QStringLiteral(
                "Iesniegts________________VID amatpersona_______________________________________________"
                "/paraksts, atšifrējums/"))
        ->font = teksts;
}

void TPrAlusAprite::Sagatavot() {
    Periods(QStringLiteral("Pārskats par alus apriti vairumtirdzniecībā "));
    db::Transaction& t = Lasisana();
    // Closes a transaction left active, so that the reads below start apart from it; they all go
    // through `t` and end with the commit after the licence.
    if (t.active()) t.commit();
    const ApritesFirma firma = LasitApritesFirmu(Savienojums(), t);
    const ApritesNoteikums noteikums = LasitApritesNoteikumu(Savienojums(), t);
    // Gives its result in two ways: the rows are returned, and the value sold is written to the
    // member Vertiba through the pointer. It needs the firm's tax number and the regulation, hence
    // the two reads before it.
    m_dati = LasitAlusApriti(Savienojums(), t, Pieprasijums, noteikums, firma.nodoklaNr, &Vertiba);
    const auto [licence, licencesDatums] = LasitLicenci(Savienojums(), t, Pieprasijums.nodalas);
    t.commit();
    Komersants(firma, licence);

    // Rows of an earlier run have to go first, as append only adds.
    m_rindas.clear();
    int nr = 0;
    // Strength and volume may be missing and go through AlSkaitlis; the stock and movement figures
    // go through AlDal. The number counts the rows as they come from the read, starting at 1.
    for (const AlusRinda& r : m_dati) {
        m_rindas.append({QString::number(++nr), r.grupa, r.artikuls, AlSkaitlis(r.alkohols),
                         AlSkaitlis(r.litraza), r.piegadatajs, r.pvnKods, AlDal(r.sakAtlik), AlDal(r.sanemts),
                         AlDal(r.parvUz), AlDal(r.realizets), AlDal(r.parvNo), AlDal(r.beigAtlik)});
    }
    // Worked out from the unrounded rows, not from their printed texts. Three rows of 0.04 print
    // as blanks, yet a sum of 0.12 prints as "0.1", so a total can differ from what the eye adds
    // up.
    const AlusRinda kopa = AlusKopa(m_dati);
    // Each label name is "Kopa" followed by the column's field name, so renaming a field in the
    // column table means renaming it here as well.
    const std::pair<const char*, double> kopas[] = {
        {"KopaSAK_ATLIK", kopa.sakAtlik}, {"KopaSANEMTS", kopa.sanemts}, {"KopaPARV_UZ", kopa.parvUz},
        {"KopaIZRAKST", kopa.realizets},  {"KopaPARV_NO", kopa.parvNo},  {"KopaBEIG_ATLIK", kopa.beigAtlik}};
    for (const auto& [vards, v] : kopas)
        QuickRep1.element(QString::fromLatin1(vards))->caption = AlDal(v);
    QuickRep1.element(QStringLiteral("shVertiba"))->caption = AlDal(Vertiba);
}
