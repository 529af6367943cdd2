/*
 * Prints the tobacco circulation form and writes the same lines to a file. The constructor places
 * the head, the columns and the footer with blank elements; Sagatavot reads the firm, the rule,
 * the movements and the licence in one transaction, then fills rows, totals and captions. Goods
 * lines use AlusRinda, with the unit chosen by Vieniba::TukstosiGabalu. The captions and totals
 * are found by element name, so names must agree between the two methods.
 */
#include "reports/declarations/PrTabakasApriteForm.h"

#include "platform/core/NumberFormat.h"

namespace {
const double TvPlatums = 277;
// The append call in Sagatavot fills these fields by position, so both lists must keep the same
// order.
const QStringList TvLauki = {
    QStringLiteral("NRPK"),        QStringLiteral("GRUPA"),     QStringLiteral("ARTIKULS"),
    QStringLiteral("PIEGADATAJS"), QStringLiteral("SAK_ATLIK"), QStringLiteral("SANEMTS"),
    QStringLiteral("PARV_UZ"),     QStringLiteral("IZRAKST"),   QStringLiteral("IZRAKST_KOPA"),
    QStringLiteral("PARV_NO"),     QStringLiteral("BEIG_ATLIK")};

// Thousands of pieces as the form prints them: three decimals, empty when it reads as zero.
QString TvSkaitlis(double v) {
    // The test is made on the formatted text, not on v, so that values which only round to zero
    // are blank too: 0.0004 and -0.0004 give an empty cell, 0.0006 gives "0.001" and 12.5 gives
    // "12.500".
    const QString t = core::formatFloat(u"#0.000", v, QLatin1Char('.'));
    return t == QLatin1String("0.000") || t == QLatin1String("-0.000") ? QString() : t;
}
} // namespace

TPrTabakasAprite::TPrTabakasAprite(db::Connection& db)
    : TPrApritesForma(db, QStringLiteral("PrTabakasAprite"),
                      QStringLiteral("Pārskats par tabakas izstrādājumu apriti vairumtirdzniecībā"), TvLauki,
                      TvPlatums) {
    QuickRep1.page.bottomMm = 20;

    const QFont teksts = rep::defaultFont(8), trekns = rep::defaultFont(8, true);
    QRBand1->height = 34;
    Uzraksts("lbVeidlapa", 0, 0, 60, QStringLiteral("Veidlapa Nr. TV"), trekns);
    Uzraksts("lbPielikums", TvPlatums - 130, 0, 130,
             QStringLiteral("19. pielikums Ministru kabineta 2005.gada 30.augusta noteikumiem Nr.662"),
             teksts)
        ->align = Qt::AlignRight;
    // Title, firm, address and licence start blank because they depend on the run; Sagatavot
    // supplies them through Periods and Komersants.
    Uzraksts("QRLabelVirsraksts", 0, 7, TvPlatums, QString(), rep::defaultFont(14, true))->align =
        Qt::AlignHCenter;
    Uzraksts("lbVairumtirgotajs", 0, 15, 70, QStringLiteral("Tabakas izstrādājumu vairumtirgotājs:"), teksts);
    Uzraksts("shISIORGNOS2", 71, 15, 110, QString(), trekns);
    Uzraksts("lbAdrese", 0, 20, 70, QStringLiteral("Juridiskā adrese:"), teksts);
    Uzraksts("shISIORGADR", 71, 20, 110, QString(), trekns);
    Uzraksts("lbLicence", 0, 25, 70, QStringLiteral("Speciālā atļauja (licence):"), teksts);
    Uzraksts("shLicence", 71, 25, 110, QString(), trekns);
    Uzraksts("lbIzpilditajs", TvPlatums - 90, 20, 90,
             QStringLiteral("Izpildītājs (amats, v., uzv.)________________________________"), teksts);
    Uzraksts("lbTelefons", TvPlatums - 90, 25, 90,
             QStringLiteral("Telefons, fakss, e-pasta adrese___________________________"), teksts);

    // The widths add up to 272.9, within the 277 of the page. Columns with an empty field name,
    // such as exports and losses, have no value in the rows and keep only their heading. The two
    // columns marked "Realizēts" belong under that common heading.
    const std::initializer_list<ApritesKolonna> kolonnas = {
        {"", "Nr.p.k.", "NRPK", 10.8, Qt::AlignRight},
        {"", "Tabakas izstradājuma veids", "GRUPA", 37.0, Qt::AlignLeft},
        {"", "Nosaukums vai sortimenta kods", "ARTIKULS", 25.4, Qt::AlignLeft},
        {"", "Piegādātāja nosaukums/nodokļu maksātāja kods", "PIEGADATAJS", 45.8, Qt::AlignLeft},
        {"", "Atlikums pārskata perioda sākuma", "SAK_ATLIK", 15.3, Qt::AlignRight},
        {"", "Pārskata perioda iepirkums", "SANEMTS", 18.3, Qt::AlignRight},
        {"", "Saņemts no savām struktūrvienībām", "PARV_UZ", 21.2, Qt::AlignRight},
        {"Realizēts", "Mazumtir dzniecībai", "IZRAKST", 14.0, Qt::AlignRight},
        {"Realizēts", "Kopā", "IZRAKST_KOPA", 15.3, Qt::AlignRight},
        {"", "Pārvietots uz savu mazumt.", "PARV_NO", 13.5, Qt::AlignRight},
        {"", "Eksportēts", "", 14.0, Qt::AlignRight},
        {"", "Nosūtīts citai ES dalībvalstij", "", 14.0, Qt::AlignRight},
        {"", "Zudumi", "", 11.1, Qt::AlignRight},
        {"", "Atlikums pārskata perioda beigās", "BEIG_ATLIK", 17.2, Qt::AlignRight},
    };
    QRBand3->height = 20;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->height = 44;
    QRBand4->frame.top = QRBand4->frame.bottom = true;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 10, 1, 60, 4, QStringLiteral("Kopā :"))->font = trekns;
    // Sagatavot later looks up totals named "Kopa" plus the field name, such as KopaSANEMTS. They
    // are not added by hand in this constructor, so they must exist once this call has placed the
    // columns.
    IzvietotKolonnas(kolonnas, 5, {QStringLiteral("PIEGADATAJS"), QStringLiteral("ARTIKULS")}, true);
    // This text refers to the ninth column, "Kopā" under "Realizēts". Adding or moving a column
    // before it would make the number wrong.
    QRBand4
        ->addLabel(QStringLiteral("lbAtsifrejums1"), 0, 8, 140, 4,
                   QStringLiteral(
                       "1.tabulas 9. ailes \"kopā\" atšifrējums (Vairumtirgotājiem realizētā produkcija)"))
        ->font = trekns;
    QRBand4
        ->addLabel(QStringLiteral("lbVertiba"), 0, 16, 120, 4,
                   QStringLiteral("Latvijas Republikā realizētās produkcijas vērtība (EUR bez PVN):"))
        ->font = teksts;
    // Blank until Sagatavot writes the value of the goods sold into it.
    QRBand4->addLabel(QStringLiteral("shVertiba"), 121, 16, 30, 4, QString())->font = trekns;
    QRBand4
        ->addLabel(
            QStringLiteral("lbParaksts1"), 0, 24, 220, 4,
            QStringLiteral("Komersanta valdes locekļa(u)_______________________________________________"
                           "/paraksts, atšifrējums/"))
        ->font = teksts;
    QRBand4
        ->addLabel(QStringLiteral("lbParaksts2"), 0, 30, 220, 4,
                   QStringLiteral("Galvenais grāmatvedis:_______________________________________________"
                                  "/paraksts, atšifrējums/"))
        ->font = teksts;
}

void TPrTabakasAprite::Sagatavot() {
    Periods(QStringLiteral("Pārskats par tabakas izstrādājumu apriti vairumtirdzniecībā "));
    db::Transaction& t = Lasisana();
    // Ends a transaction that is still open, so that the four reads below belong to one of their
    // own.
    if (t.active()) t.commit();
    // The firm must be read before the movements, because its nodoklaNr is an argument of
    // LasitAlusApriti. That call also receives the address of Vertiba, which the footer prints
    // afterwards.
    const ApritesFirma firma = LasitApritesFirmu(Savienojums(), t);
    const ApritesNoteikums noteikums = LasitApritesNoteikumu(Savienojums(), t);
    m_dati = LasitAlusApriti(Savienojums(), t, Pieprasijums, noteikums, firma.nodoklaNr, &Vertiba,
                             Vieniba::TukstosiGabalu);
    const auto [licence, licencesDatums] = LasitLicenci(Savienojums(), t, Pieprasijums.nodalas);
    t.commit();
    Komersants(firma, licence);

    m_rindas.clear();
    int nr = 0;
    // The counter is raised before use, so numbering starts at 1. Supplier and code share one
    // cell: "Alfa " with code "123" becomes "Alfa/123", and the slash stays when the code is
    // empty. The realizets value fills both columns under "Realizēts", for retail and in total.
    for (const AlusRinda& r : m_dati) {
        m_rindas.append({QString::number(++nr), r.grupa, r.artikuls,
                         r.piegadatajs.trimmed() + QLatin1Char('/') + r.pvnKods, TvSkaitlis(r.sakAtlik),
                         TvSkaitlis(r.sanemts), TvSkaitlis(r.parvUz), TvSkaitlis(r.realizets),
                         TvSkaitlis(r.realizets), TvSkaitlis(r.parvNo), TvSkaitlis(r.beigAtlik)});
    }
    // Totals are taken from the numbers in m_dati, not from m_rindas, where the amounts are
    // already text and blank for zero.
    const AlusRinda kopa = AlusKopa(m_dati);
    const std::pair<const char*, double> kopas[] = {
        {"KopaSAK_ATLIK", kopa.sakAtlik},  {"KopaSANEMTS", kopa.sanemts},        {"KopaPARV_UZ", kopa.parvUz},
        {"KopaIZRAKST", kopa.realizets},   {"KopaIZRAKST_KOPA", kopa.realizets}, {"KopaPARV_NO", kopa.parvNo},
        {"KopaBEIG_ATLIK", kopa.beigAtlik}};
    for (const auto& [vards, v] : kopas)
        QuickRep1.element(QString::fromLatin1(vards))->caption = TvSkaitlis(v);
    // Formatted directly and not through TvSkaitlis, so a zero value is printed as "0.00" and not
    // left blank.
    QuickRep1.element(QStringLiteral("shVertiba"))->caption =
        core::formatFloat(u"#0.00", Vertiba, QLatin1Char('.'));

    // no rows print nothing and write no file
    XmlFails.clear();
    // Leaves only after the captions and totals are set, so an empty run does not keep the figures
    // of the run before. XmlFails is cleared by then and names no older file.
    if (m_dati.empty()) return;
    // licence and licencesDatums are structured bindings, which a lambda cannot capture by default
    // before C++20. The named references numurs and datums get round that without copying.
    XmlFails = RakstitXml(QStringLiteral("DOKTVV1.XML"),
                          [&, &numurs = licence, &datums = licencesDatums](const QString& cels) {
                              RakstitTabakasXml(cels, firma, DatumsNo, numurs, datums, m_dati);
                          });
}
