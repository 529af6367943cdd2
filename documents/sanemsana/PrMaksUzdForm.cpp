/*
 * Lays out the payment order in a page header and one title band. One lambda draws the payer's and
 * the payee's block from two parallel name tables, so both keep the same geometry; the sum, the
 * purpose and the bank's part follow below. Value labels start empty and are filled by name
 * through Teksts before the preview.
 */
#include "documents/sanemsana/PrMaksUzdForm.h"

TPrMaksUzd::TPrMaksUzd(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrMaksUzd"), QStringLiteral("Maksāšanas uzdevums")) {
    // No data set feeds this form, so without the flag there would be no rows to print for.
    QuickRep1.printIfEmpty = true;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* h = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 8);
    h->addSysData(QStringLiteral("QRSysData1"), 0, 0, 100, 5, rep::SysDataKind::Title)->font = b9;
    h->addSysData(QStringLiteral("QRSysData2"), 120, 0, 70, 5, rep::SysDataKind::DateTime, "Drukāts : ")
        ->font = f9;
    rep::Band* a = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 150);
    auto lbl = [a](const char* name, double x, double y, double w, const QString& text, const QFont& f) {
        rep::Element* e = a->addLabel(QString::fromLatin1(name), x, y, w, 5, text);
        e->font = f;
        return e;
    };
    lbl("DatumsLabel", 0, 0, 40, QString(), b9);
    lbl("QRLabelNr", 140, 0, 10, QStringLiteral("Nr."), b9);
    lbl("NumursLabel", 151, 0, 39, QString(), rep::defaultFont(11, true));
    // `puse` picks these names by position: 0 to 2 go to the left column, 3 and 4 beside the bank
    // captions, 5 and 6 to the right column. Both tables need all seven names in the same order,
    // or a value lands in the wrong place on one side.
    const char* const maks[] = {"Maks_gnosLabel",     "Maks_adreseLabel",  "Maks_reg_nrLabel",
                                "Maks_banknosLabel",  "Maks_bankkodLabel", "Maks_kor_kontLabel",
                                "Maks_norr_kontLabel"};
    const char* const san[] = {"San_gnosLabel",     "San_adreseLabel",  "San_reg_nrLabel",
                               "San_banknosLabel",  "San_bankkodLabel", "San_kor_kontLabel",
                               "San_norr_kontLabel"};
    // Names of the fixed captions are derived from v[0]: "Maks_gnosLabel" gives "Maks_Virsraksts",
    // "Maks_BankaTeksts", "Maks_KodsTeksts" and "Maks_DebKred". A first name without "gnosLabel"
    // would pass through replace() unchanged, and the four captions would then share the value
    // label's name.
    auto puse = [&](double y, const char* virsraksts, const char* debKred, const char* const* v) {
        lbl(QByteArray(v[0]).replace("gnosLabel", "Virsraksts").constData(), 0, y, 40,
            QString::fromUtf8(virsraksts), b9);
        lbl(v[0], 0, y + 6, 120, QString(), b9);
        lbl(v[1], 0, y + 11, 120, QString(), f9);
        lbl(v[2], 0, y + 16, 80, QString(), f9);
        lbl(QByteArray(v[0]).replace("gnosLabel", "BankaTeksts").constData(), 0, y + 22, 15,
            QStringLiteral("Banka :"), f9);
        lbl(v[3], 16, y + 22, 100, QString(), f9);
        lbl(QByteArray(v[0]).replace("gnosLabel", "KodsTeksts").constData(), 0, y + 27, 15,
            QStringLiteral("Kods :"), f9);
        lbl(v[4], 16, y + 27, 60, QString(), f9);
        lbl(QByteArray(v[0]).replace("gnosLabel", "DebKred").constData(), 125, y, 60,
            QString::fromUtf8(debKred), b9);
        lbl(v[5], 125, y + 11, 65, QString(), f9);
        lbl(v[6], 125, y + 16, 65, QString(), f9);
    };
    // A block's lowest row starts 27 below its top and is 5 high, so the first ends at 40 and the
    // second at 76. That keeps them clear of each other and of the sum row at 80; adding a row to
    // `puse` means moving all that follows.
    puse(8, "Maksātājs", "D E B E T S", maks);
    puse(44, "Saņēmējs", "K R E D I T S ", san);
    lbl("QRLabelSumma", 125, 80, 30, QStringLiteral("S U M M A "), b9);
    rep::Element* s = lbl("Kop_summaLabel", 150, 80, 40, QString(), b9);
    // Right alignment makes the sum end at x 190, the right edge of the form's widest rows.
    s->align = Qt::AlignRight | Qt::AlignTop;
    lbl("shValutaLabel", 150, 86, 40, QString(), f9);
    lbl("QRLabelSoda", 125, 92, 30, QStringLiteral("Soda nauda"), f9);
    lbl("QRLabelVardiem", 0, 98, 35, QStringLiteral("Summa vārdiem :"), f9);
    lbl("SumVardLabel", 36, 98, 154, QString(), b9)->stretch = true;
    lbl("QRLabelMerkis", 0, 106, 190,
        QStringLiteral("Maksājuma mērķis, preču, pakalpojumu nosaukums. dok. Nr."), f9);
    // The width of 150 keeps a long purpose text left of the bank's block, which starts at x 155,
    // however far it stretches down.
    lbl("PamatsLabel", 0, 112, 150, QString(), f9)->stretch = true;
    lbl("QRLabelPar1", 155, 112, 35, QStringLiteral("Pārbaudīts "), f9);
    lbl("QRLabelPar2", 155, 117, 35, QStringLiteral("bankā"), f9);
    lbl("QRLabelPar3", 155, 122, 35, QStringLiteral("20___.g.______"), f9);
    lbl("QRLabelPar4", 155, 127, 35, QStringLiteral("______"), f9);
    lbl("QRLabelPar5", 155, 138, 35, QStringLiteral("Bankas "), f9);
    lbl("QRLabelPar6", 155, 143, 35, QStringLiteral("paraksti"), f9);
    lbl("QRLabelZV", 0, 138, 20, QStringLiteral("Z. V."), f9);
    lbl("QRLabelKlPar", 40, 138, 60, QStringLiteral("Klienta paraksti"), f9);
}

// Serves the literal names and the ones derived in `puse` alike.
rep::Element* TPrMaksUzd::Teksts(const char* name) const {
    return QuickRep1.element(QString::fromLatin1(name));
}
