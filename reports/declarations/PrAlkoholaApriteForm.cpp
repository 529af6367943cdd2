/*
 * Draws a wholesale circulation form for alcoholic drinks and fills it with the figures of one
 * run. The constructor places the fixed texts, the columns and a set of empty labels. Sagatavot
 * then reads the data into m_aprite, turns Table 1 into rows of m_rindas and puts the totals,
 * Table 2 and the value into those labels, which it finds by name. The label names therefore have
 * to agree between the two methods. The XML file comes last and is written from the same m_aprite,
 * so paper and file rest on one reading.
 */
#include "reports/declarations/PrAlkoholaApriteForm.h"

#include "platform/core/NumberFormat.h"

namespace {
// The column widths in the constructor add up to exactly this, so widening one column means
// narrowing another.
const double AvPlatums = 277;
// Names the values of a row by position; Sagatavot appends them in this same order, so a change
// here needs one there.
const QStringList AvLauki = {
    QStringLiteral("NRPK"),    QStringLiteral("GRUPA"),     QStringLiteral("PIEGADATAJS"),
    QStringLiteral("PVNKODS"), QStringLiteral("SAK_ATLIK"), QStringLiteral("SANEMTS"),
    QStringLiteral("IZRAKST"), QStringLiteral("PARV_SAVU"), QStringLiteral("BEIG_ATLIK")};

// A figure as the form prints it: empty when it reads as zero, else with two blanks after it.
QString AvSkaitlis(double v) {
    // Zero is judged on the rounded text, not on the number: 0.0004 gives "0.000" and -0.0004
    // gives "-0.000", and both print blank, while 12.5 prints as "12.500".
    const QString t = core::formatFloat(u"#0.000", v, QLatin1Char('.'));
    return t == QLatin1String("0.000") || t == QLatin1String("-0.000") ? QString() : t + QStringLiteral("  ");
}

// A text cut to its width or filled with blanks to it.
QString AvLauks(const QString& s, int n) {
    // leftJustified only pads and lets a longer text through, so the cut is needed as well: at
    // width 3, "12" becomes "12 " and "Alus" becomes "Alu".
    return s.left(n).leftJustified(n, QLatin1Char(' '));
}
} // namespace

TPrAlkoholaAprite::TPrAlkoholaAprite(db::Connection& db)
    : TPrApritesForma(db, QStringLiteral("PrAlkoholaAprite"),
                      QStringLiteral("Pārskats par alus apriti vairumtirdzniecībā"), AvLauki, AvPlatums) {

    const QFont teksts = rep::defaultFont(8), trekns = rep::defaultFont(8, true),
                liels = rep::defaultFont(10, true);
    QRBand1->height = 44;
    Uzraksts("lbVeidlapa", 0, 0, 60, QStringLiteral("Veidlapa Nr.AV"), trekns);
    Uzraksts("lbPielikums", AvPlatums - 90, 0, 90, QStringLiteral("34. pielikums Ministru kabineta"), teksts)
        ->align = Qt::AlignRight;
    Uzraksts("lbNoteikumi", AvPlatums - 90, 4, 90, QStringLiteral("2005. gada 30.augusta noteikumiem Nr.662"),
             teksts)
        ->align = Qt::AlignRight;
    Uzraksts("QRLabelVirsraksts", 0, 9, AvPlatums, QString(), liels)->align = Qt::AlignHCenter;
    Uzraksts("lbKomersants", 0, 16, 100,
             QStringLiteral("Komersants, kas veic alkoholisko dzērienu (alus) vairumtirdzniecību:"), teksts);
    Uzraksts("shISIORGNOS2", 101, 16, 100, QString(), trekns);
    Uzraksts("lbAdrese", 0, 21, 100, QStringLiteral("Juridiskā adrese:"), teksts);
    Uzraksts("shISIORGADR", 101, 21, 100, QString(), trekns);
    Uzraksts("lbLicence", 0, 26, 100, QStringLiteral("Speciālā atļauja (licence):"), teksts);
    Uzraksts("shLicence", 101, 26, 100, QString(), trekns);
    Uzraksts("lbAkcizes", 0, 31, 200, QStringLiteral("Akcīzes identifikācijas Nr. ____________________"),
             teksts);
    Uzraksts("lbIzpilditajs", AvPlatums - 75, 21, 75,
             QStringLiteral("Izpildītājs (amats, v., uzv.) __________"), teksts);
    Uzraksts("lbTelefons", AvPlatums - 75, 26, 75,
             QStringLiteral("Telefons, fakss, e-pasta adrese __________"), teksts);

    struct Kolonna {
        // An empty `lauks` marks a column the paper form has but the rows do not: it gets its
        // heading and its width, and no field.
        const char *virsraksts, *lauks;
        double platums;
        bool skaitlis;
    };
    const Kolonna kolonnas[] = {
        {"Nr.p.k.", "NRPK", 10, true},
        {"Alkoholiskā dzēriena veids", "GRUPA", 30, false},
        {"Piegādātāja nosaukums", "PIEGADATAJS", 40, false},
        {"Piegādātāja nodokļu maksātāja reģistrācijas kods", "PVNKODS", 25, false},
        {"Atlikums pārskata perioda sākumā (dati)", "SAK_ATLIK", 20, true},
        {"Iepirkts vai saņemts (dal)", "SANEMTS", 20, true},
        {"Realizēts citiem komersantiem (dal)", "IZRAKST", 20, true},
        {"Pārvietots uz savu mazumtirdz- kiecības tīklu (dal)", "PARV_SAVU", 22, true},
        {"Nosūtīts citai ES dalībvalstij (dal)", "", 18, true},
        {"Eksportēts (dal)", "", 16, true},
        {"Valsts, uz kuru eksportē produkciju, vai ES dalīdvalsts kods", "", 18, false},
        {"Zudumi dal", "", 16, true},
        {"Atlikums pārskata perioda beigās (dal)", "BEIG_ATLIK", 22, true},
    };
    QRBand3->height = 22;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    double x = 0;
    int i = 0;
    for (const Kolonna& k : kolonnas) {
        ++i;
        rep::Element* v = QRBand3->addLabel(QStringLiteral("lbKol%1").arg(i), x, 1, k.platums - 1, 20,
                                            QString::fromUtf8(k.virsraksts));
        v->font = rep::defaultFont(7, true);
        v->stretch = true;
        const QString lauks = QString::fromLatin1(k.lauks);
        if (!lauks.isEmpty()) {
            rep::Element* e = QRBand2->addField(lauks, x, 0.5, k.platums - 1, 4, lauks);
            e->font = teksts;
            // Figures stand right and texts left, except the drink kind, which is centred. That
            // test goes by position, so a column inserted before GRUPA would take the centring
            // over.
            e->align =
                (k.skaitlis ? Qt::AlignRight : (i == 2 ? Qt::AlignHCenter : Qt::AlignLeft)) | Qt::AlignTop;
            if (lauks == QLatin1String("PIEGADATAJS")) e->stretch = true;
        }
        // Columns without a field move x too; that is why BEIG_ATLIK starts at 255 and not at 187.
        x += k.platums;
    }

    // totals, Table 2's heading and rows, the value and the signatures
    QRBand4->height = 30;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 10, 1, 60, 4, QStringLiteral("Kopā :"))->font = trekns;
    // The left edges repeat the columns' running x by hand: 10 + 30 + 40 + 25 = 105, then 20 more
    // for each of the next three. They do not follow when a column width changes.
    const std::pair<const char*, double> kopas[] = {{"KopaSakAtlik", 105},
                                                    {"KopaSanemts", 125},
                                                    {"KopaIzrakst", 145},
                                                    {"KopaParvSavu", 165},
                                                    {"KopaBeigAtlik", 255}};
    for (const auto& [vards, kx] : kopas) {
        // Comparing pointers works because `vards` is the member of the very `kopas` element it is
        // compared with. It picks out the fourth total, whose column is 22 wide where the three
        // before it are 20.
        rep::Element* e = QRBand4->addLabel(QString::fromLatin1(vards), kx, 1,
                                            vards == kopas[3].first ? 21 : 19, 4, QString());
        e->font = trekns;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRBand4
        ->addLabel(QStringLiteral("lbTab2"), 0, 8, AvPlatums, 5,
                   QStringLiteral("1.tabulas 7. ailes \"Realizēts citiem komersantiem (dal)\" atšifrējums "
                                  "(norādīts tikai citiem komersantiem, izņemot alkohola mazumtirgotājiem, "
                                  "realizēto produkciju)"))
        ->font = trekns;
    QRBand4
        ->addLabel(
            QStringLiteral("lbTab2Kolonnas"), 0, 15, AvPlatums, 10,
            QStringLiteral("Nr.p.k. | Alkoholiskā dzēriena veids | Saņēmēja: Nosaukums | Nodokļu maksātāja "
                           "reģistracijas kods | Speciālās atļaujas (licences) numurs | Realizēts (dal)"))
        ->font = teksts;
    QRBand4
        ->addLabel(QStringLiteral("lbTab2Nr"), 0, 24, AvPlatums, 4, QStringLiteral("1   2   3   4   5   6"))
        ->font = teksts;
    // Table 2 has no fixed length, so it gets a band of its own under the totals, and the value
    // and signatures hang below that band instead of standing at a fixed height.
    rep::Band* tab2 = QRBand4->addChild(QStringLiteral("ChildBand1"), 6);
    rep::Element* memo = tab2->addLabel(QStringLiteral("qrCitsKomersants"), 0, 0.5, AvPlatums, 5, QString());
    // The font has to be fixed-pitch: Table 2 is a single text whose columns are lined up with
    // blanks.
    memo->font = QFont(QStringLiteral("Courier New"), 10);
    memo->stretch = true;
    rep::Band* beigas = tab2->addChild(QStringLiteral("ChildBand2"), 40);
    beigas
        ->addLabel(QStringLiteral("lbVertiba"), 0, 2, 150, 4,
                   QStringLiteral("Latvijas Republikā realizētās produkcijas vērtība (neieskaitot PVN), EUR"))
        ->font = teksts;
    beigas->addLabel(QStringLiteral("shVertiba"), 151, 2, 30, 4, QString())->font = trekns;
    beigas
        ->addLabel(QStringLiteral("lbEksports"), 0, 7, 150, 4,
                   QStringLiteral("Eksportētās produkcijas vērtība, EUR"))
        ->font = teksts;
    beigas
        ->addLabel(QStringLiteral("lbES"), 0, 12, 150, 4,
                   QStringLiteral("ES dalībvalstīm nosūtītās produkcijas vērtība, EUR"))
        ->font = teksts;
    // The signature lines fall at 19, 25 and 31; the last ends at 35, inside the band's 40.
    double y = 19;
    int s = 0;
    for (const char* kas :
         {"Komersanta valdes locekļis(-ļi)", "Galvenais grāmatvedis:", "Iesniegts VID amatpersona"}) {
        ++s;
        beigas
            ->addLabel(QStringLiteral("lbParaksts%1").arg(s), 0, y, 200, 4,
                       QString::fromUtf8(kas) +
                           QStringLiteral(" ______________________ /paraksts, atšifrējums/"))
            ->font = teksts;
        y += 6;
    }
}

void TPrAlkoholaAprite::Sagatavot() {
    QuickRep1.title =
        Periods(QStringLiteral("Pārskats par alkoholisko dzērienu (t.sk. alus) apriti vairumtirdzniecībā "));

    // A transaction still active is closed first, so the reads below do not continue it. They
    // share `t`, and it is committed before the form is filled.
    db::Transaction& t = Lasisana();
    if (t.active()) t.commit();
    // The firm and the regulation come first because the main read takes the tax number and the
    // regulation as arguments.
    const ApritesFirma firma = LasitApritesFirmu(Savienojums(), t);
    const ApritesNoteikums noteikums = LasitApritesNoteikumu(Savienojums(), t);
    m_aprite = LasitAlkoholaApriti(Savienojums(), t, Pieprasijums, noteikums, firma.nodoklaNr);
    t.commit();

    Komersants(firma, m_aprite.licence);

    // Without this, a second run on the same form would add its rows to those of the first.
    m_rindas.clear();
    int nr = 0;
    for (const ApritesRinda& r : m_aprite.tabula1)
        m_rindas.append({QString::number(++nr) + QStringLiteral("  "), r.grupa, r.piegadatajs, r.pvnKods,
                         AvSkaitlis(r.sakAtlik), AvSkaitlis(r.sanemts), AvSkaitlis(r.realizets),
                         AvSkaitlis(r.parvSavu), AvSkaitlis(r.beigAtlik)});
    // The totals come ready from the data and not from the printed texts, so the rounding of the
    // rows does not build up in them.
    const ApritesRinda& k = m_aprite.kopa;
    const std::pair<const char*, double> kopas[] = {{"KopaSakAtlik", k.sakAtlik},
                                                    {"KopaSanemts", k.sanemts},
                                                    {"KopaIzrakst", k.realizets},
                                                    {"KopaParvSavu", k.parvSavu},
                                                    {"KopaBeigAtlik", k.beigAtlik}};
    for (const auto& [vards, v] : kopas)
        QuickRep1.element(QString::fromLatin1(vards))->caption = AvSkaitlis(v);
    QStringList t2;
    int n2 = 0;
    // One line per buyer, with fixed starts counted from 0: number at 1, drink kind at 7, buyer at
    // 38, tax code at 79, licence at 99, amount at 119. The amount comes last and needs no
    // padding; a zero shows as "0.00" here, since AvSkaitlis is not used.
    for (const ApritesPircejs& r : m_aprite.tabula2)
        t2 << QLatin1Char(' ') + AvLauks(QString::number(++n2), 3) + QStringLiteral("   ") +
                  AvLauks(r.grupa, 29) + QStringLiteral("  ") + AvLauks(r.klients, 39) +
                  QStringLiteral("  ") + AvLauks(r.pvnKods, 18) + QStringLiteral("  ") +
                  AvLauks(r.licence, 18) + QStringLiteral("  ") +
                  core::formatFloat(u"0.00", r.daudzums, QLatin1Char('.'));
    QuickRep1.element(QStringLiteral("qrCitsKomersants"))->caption = t2.join(QLatin1Char('\n'));
    QuickRep1.element(QStringLiteral("shVertiba"))->caption =
        core::formatFloat(u"#0.00", m_aprite.vertiba, QLatin1Char('.'));

    // the form prints nothing without rows, and writes no file then
    XmlFails.clear();
    // Both tables have to be empty to stop here; rows in either one are enough for a file. As
    // XmlFails is already cleared, a run without data does not keep the path of an earlier one.
    if (m_aprite.tabula1.empty() && m_aprite.tabula2.empty()) return;
    XmlFails = RakstitXml(QStringLiteral("DOKAVV2.XML"),
                          [&](const QString& cels) { RakstitAlkoholaXml(cels, firma, DatumsNo, m_aprite); });
}
