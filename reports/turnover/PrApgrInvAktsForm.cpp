/*
 * Prints an inventory act: the closing quantity, price and amount of each goods item on one date,
 * between two comments kept in the registry. PirmsVaicajuma turns the request into a single day,
 * the calculated fields supply the closing figures per row, and group sums gather them per goods
 * item. GrupasBeigasBeforePrint puts the sums into m_q, m_v and RindasSumma, and the columns, the
 * export and the grand total work from these. Sagatavot must reset the running values before each
 * run.
 */
#include "reports/turnover/PrApgrInvAktsForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Sql.h"
#include "platform/report/Format.h"
#include "reports/turnover/ApgrozijumaLinija.h"
#include "reports/turnover/KomentarsApgrInvAktsForm.h"

#include <cmath>

TPrApgrInvAkts::TPrApgrInvAkts(db::Connection& db)
    : TApgrozijumaForma(db, QStringLiteral("PrApgrInvAkts"), QStringLiteral("INVENTARIZĀCIJAS AKTA FORMA")) {
    QuickRep1.printIfEmpty = false;
    rep::Element* virsraksts = QRBand5->element(QStringLiteral("QRSysData3"));
    virsraksts->font = rep::defaultFont(12, true);
    virsraksts->font.setItalic(true);
    virsraksts->height = 6;
    QRBand5->height = 19;
    const QFont trekns = rep::defaultFont(8, true), mazs = rep::defaultFont(8);
    QRBand5
        ->addLabel(QStringLiteral("shAproksim"), 0, 14.5, 75, 4,
                   QStringLiteral("Veikts izlīdzinošais aprēķins !!!"))
        ->font = trekns;
    QRBand5->addLabel(QStringLiteral("lbApstiprin"), 80, 14.5, 110, 4, QString())->font = trekns;
    // Uses the band's height before it is raised below. With a height of 20 the label takes 21 to
    // 25 and the band then grows to 25, so raising it first would push the label out of the band.
    rep::Element* pirms = QRBand1->addLabel(QStringLiteral("KomentarsPirmsAtskaites"), 0, QRBand1->height + 1,
                                            190, 4, QString());
    pirms->stretch = true;
    QRBand1->height += 5;

    ReportSQL.addCalcField(QStringLiteral("BEIG_ATLIK"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("S_BEIG_ATLIK"), db::FieldType::Real);
    // Of all the folded turnover columns, just the closing quantity and amount are kept for the
    // act.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const ApgrozijumaKolonnas k = SalocitRindu(
            ds, true, [](int f, double d, double s) { return SalocitApgrozijumu(f, d, s, 0, 0, 0); });
        ds.field(u"BEIG_ATLIK").setValue(k.BEIG_ATLIK);
        ds.field(u"S_BEIG_ATLIK").setValue(k.S_BEIG_ATLIK);
    };

    struct Kolonna {
        const char *nosaukums, *virsraksts;
        double x, platums;
    };
    // The last two headings have no matching element in the line band, so their columns stay blank
    // under the heading. The columns end at 169 + 21 = 190, the width of the comment labels.
    const Kolonna kolonnas[] = {{"QRLabel1", "Nr. P.K", 0, 9},
                                {"QRLabel2", "Artikuls", 10, 24},
                                {"QRLabel3", "Zovade nosaukums", 35, 54},
                                {"QRLabel4", "Preču atlikums", 90, 19},
                                {"QRLabel5", "Cena", 110, 17},
                                {"QRLabel6", "Summa", 128, 20},
                                {"QRLabel7", "Daudzums Invent.", 149, 19},
                                {"QRLabel8", "Summa invent.", 169, 21}};
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    for (const Kolonna& k : kolonnas) {
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(k.nosaukums), k.x, 1, k.platums, 8,
                                            QString::fromUtf8(k.virsraksts));
        e->font = trekns;
        e->stretch = true;
    }

    QRBand2->height = 0; // the rows are summed, not printed
    rep::Group* grupa = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), [this] { return QVariant(ReportSQL.field(u"ISPRECE").asString()); }, 0,
        5);
    rep::Band* kajene = grupa->footer();
    kajene->name = QStringLiteral("GrupasBeigas");
    m_daudzums = QuickRep1.addSum(QStringLiteral("exBEIG_ATLIKSumma"), QStringLiteral("BEIG_ATLIK"), grupa);
    m_summa = QuickRep1.addSum(QStringLiteral("exS_BEIG_ATLIKSumma"), QStringLiteral("S_BEIG_ATLIK"), grupa);
    // The overall quantity is a report sum, but there is none for the amount: a line's amount may
    // be replaced by 0, so KopSumma adds up the amounts as printed.
    m_kopa = QuickRep1.addSum(QStringLiteral("ex2BEIG_ATLIKSumma"), QStringLiteral("BEIG_ATLIK"));
    const auto pa_labi = [](rep::Element* e) { e->align = Qt::AlignRight | Qt::AlignTop; };
    pa_labi(kajene->addExpression(QStringLiteral("shNrPK"), 0, 0.5, 9, 4,
                                  [this] { return QString::asprintf("%d", RindasNr); }));
    kajene->addField(QStringLiteral("qrArtikuls"), 10, 0.5, 24, 4, QStringLiteral("ARTIKULS"))->font = mazs;
    rep::Element* nosaukums =
        kajene->addField(QStringLiteral("qrZovadeNosaukums"), 35, 0.5, 54, 4, QStringLiteral("PRECE"));
    nosaukums->font = mazs;
    nosaukums->stretch = true;
    rep::Element* q = kajene->addExpression(QStringLiteral("exBEIG_ATLIK"), 90, 0.5, 19, 4,
                                            [this] { return rep::formatNumber(m_q, Maska()); });
    // The price is derived, not read: a quantity of 4 and an amount of 10 give 2.5. It stays blank
    // for a quantity within 0.0001 of zero, which also avoids dividing by zero. It uses m_v, the
    // sum before any replacement by 0.
    rep::Element* cena = kajene->addExpression(QStringLiteral("shCena"), 110, 0.5, 17, 4, [this] {
        return std::fabs(m_q) > 0.0001 ? rep::formatNumber(m_v / m_q, QStringLiteral("0.0000")) : QString();
    });
    rep::Element* v = kajene->addExpression(QStringLiteral("exS_BEIG_ATLIK"), 128, 0.5, 20, 4, [this] {
        return QString::asprintf("%12.2f", RindasSumma).trimmed();
    });
    for (rep::Element* e : {q, cena, v})
        e->font = mazs, pa_labi(e);
    kajene->beforePrint = [this] { return GrupasBeigasBeforePrint(); };
    EksportaRindasJosla(kajene);
    // The handler set by EksportaRindasJosla is kept and called first, because EksportaRinda still
    // needs RindasSumma, which is zeroed at the end. Printed lines of 10 and 5 bring KopSumma to
    // 15; a suppressed line adds neither a number nor an amount.
    const auto eksports = kajene->afterPrint;
    kajene->afterPrint = [this, eksports](bool printed) {
        eksports(printed);
        if (printed) {
            ++RindasNr;
            KopSumma += RindasSumma;
        }
        RindasSumma = 0;
    };

    QRBand4->height = 6;
    QRBand4->frame.top = QRBand4->frame.bottom = true;
    QFont slipi = rep::defaultFont(10, true);
    slipi.setItalic(true);
    QRBand4->addLabel(QStringLiteral("QRLabel9"), 0, 1, 30, 4.5, QStringLiteral("Kopā :"))->font = slipi;
    rep::Element* kq = QRBand4->addExpression(QStringLiteral("ex2BEIG_ATLIK"), 90, 1, 19, 4,
                                              [this] { return rep::formatNumber(m_kopa->value(), Maska()); });
    rep::Element* kv = QRBand4->addExpression(QStringLiteral("QRExpr14"), 128, 1, 20, 4, [this] {
        return QString::asprintf("%12.2f", KopSumma).trimmed();
    });
    for (rep::Element* e : {kq, kv})
        e->font = trekns, pa_labi(e);

    rep::Band* beigas = KajenesJosla(14, 95);
    beigas->addLabel(QStringLiteral("KomentarsPecAtskaites"), 0, 9, 190, 4, QString())->stretch = true;
}

bool TPrApgrInvAkts::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("PVNNoKartinas"))
        PVNNoKartinas = v.toBool();
    else if (n == QLatin1String("AktaDatums"))
        AktaDatums = v.toDate();
    else
        return TApgrozijumaForma::Opcija(n, v);
    return true;
}

void TPrApgrInvAkts::PirmsVaicajuma() {
    ApgrozijumaPieprasijums p = Pieprasijums();
    p.AktaForma = true;
    p.PvnNoKartinas = PVNNoKartinas;
    // Both ends get the same day, so the act shows the state on one date. If AktaDatums was not
    // given or could not be converted to a date, the end of the report period is used.
    p.DatNo = p.DatLidz = AktaDatums.isValid() ? AktaDatums : DatumsLidz;
    Vaicat(p, ApgrozijumaSakumaBaze(Savienojums(), nullptr, p,
                                    [this] { return Jautat(OptimizetoJautajums()); }));
}

void TPrApgrInvAkts::Sagatavot() {
    RindasNr = 1;
    // Without this a second run would add its amounts to the previous total.
    KopSumma = RindasSumma = 0;
    QuickRep1.element(QStringLiteral("shAproksim"))->enabled = CenuPamats == 1 && IzlidzinosaisAprekins;
    // Read at every run, so comments changed in the dialog appear the next time without reopening
    // the report. A missing key gives empty lists and thus empty captions. Unlike in the dialog,
    // the empty line after the final line feed is kept.
    const InvAktaKomentari k = LasitInvAktaKomentarus();
    QuickRep1.element(QStringLiteral("KomentarsPirmsAtskaites"))->caption = k.pirms.join(QLatin1Char('\n'));
    QuickRep1.element(QStringLiteral("KomentarsPecAtskaites"))->caption = k.pec.join(QLatin1Char('\n'));
}

bool TPrApgrInvAkts::GrupasBeigasBeforePrint() {
    m_q = m_daudzums->value();
    m_v = m_summa->value();
    // The whole condition is evaluated before the choice. With a quantity of 0 and an amount of
    // 0.37, the smoothing calculation under price basis 1 turns the amount into 0 and the line is
    // dropped below; otherwise it prints 0.37 with a blank price.
    RindasSumma = m_q == 0 && IzlidzinosaisAprekins && CenuPamats == 1 ? 0 : m_v;
    // Either figure alone is enough to keep the line, so an amount without a quantity still shows.
    return !(std::fabs(m_q) < 0.001 && std::fabs(RindasSumma) < 0.001);
}

void TPrApgrInvAkts::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    e.AddColumn(QStringLiteral("BEIGATL"), 6);
    e.AddColumn(QStringLiteral("BEIGATL_S"), 6);
}

void TPrApgrInvAkts::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(u"PRECE").asString());
    // Exported as text with four decimals whatever mask the printed column uses, while the amount
    // goes through SetSkaitlis.
    e.SetValue(QStringLiteral("BEIGATL"), rep::formatNumber(m_q, QStringLiteral("0.0000")));
    e.SetSkaitlis(QStringLiteral("BEIGATL_S"), RindasSumma);
}
