#include "documents/izrakstisana/druka/PrKomplektLapaYfrelForm.h"

TPrKomplektLapaYfrel::TPrKomplektLapaYfrel(db::Connection& db)
    : TIepakosanasForma(db, QStringLiteral("PrKomplektLapaYfrel"), QStringLiteral("KOMPLEKTĀCIJAS LAPA"),
                        Lapa::Gara) {
    QuickRep1.lastPageFooter = true;
    for (const char* f : {"BRUTO_SUMMA", "NETTO_SUMMA", "STARPIBA", "METALS", "KOKS", "PLASTMASA", "PAPIRS"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    const QFont f10 = rep::defaultFont(10), b10 = rep::defaultFont(10, true);

    rep::Band* g = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 42);
    rep::Element* v =
        g->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 8, QStringLiteral("CERTIFICATE OF PACKAGING"));
    v->font = rep::defaultFont(16, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    g->addLabel(QStringLiteral("lbKlients"), 0, 12, 190, 5, QStringLiteral("Customer's name:"))->font = f10;
    const char* klients[] = {"KLIENTS", "REGNR", "ADRESE", "VALSTS"};
    for (int i = 0; i < 4; ++i)
        g->addField(QStringLiteral("DT") + QString::fromLatin1(klients[i]), 0, 17.5 + i * 5.5, 190, 5,
                    QString::fromLatin1(klients[i]))
            ->font = b10;

    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 70);
    auto rinda = [&](const char* nos, const char* paraksts, const char* lauks, double y, const QFont& f,
                     double platums) {
        t->addLabel(QStringLiteral("lb") + QString::fromLatin1(nos), 0, y, platums, 5,
                    QString::fromUtf8(paraksts))
            ->font = f;
        rep::Element* e =
            t->addField(QString::fromLatin1(nos), platums + 1, y, 30, 5, QString::fromLatin1(lauks));
        e->font = f;
        e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    rinda("DTNrPavadz", "Invoice No.:", "NR_PAVADZ", 2, f10, 70)->align = Qt::AlignLeft | Qt::AlignTop;
    rinda("QRDBText2", "Gross weight (kg):", "BRUTO_SUMMA", 9, f10, 70);
    rinda("QRDBText3", "Net weight (kg):", "NETTO_SUMMA", 15, f10, 70);
    rinda("QRDBText4", "Weight of packing material (kg):", "STARPIBA", 21, f10, 70);
    t->addLabel(QStringLiteral("lbApraksts"), 0, 31, 190, 5,
                QStringLiteral("DESCRIPTION OF PACKING MATERIALS:"))
        ->font = b10;
    const struct {
        const char *nos, *paraksts, *lauks;
    } materiali[] = {
        {"QRDBText7", "From metal raw materials", "METALS"},
        {"QRDBText8", "From plastic (polymer) raw materials (plastic foil of rolls)", "PLASTMASA"},
        {"QRDBText9", "From wood raw materials (pallets)", "KOKS"},
        {"QRDBText10", "From paper raw materials", "PAPIRS"},
    };
    double y = 38;
    for (const auto& m : materiali) {
        rep::Element* e = rinda(m.nos, m.paraksts, m.lauks, y, b10, 120);
        // an empty sum prints as nothing of that material
        e->onPrint = [](QString& s) {
            if (s.isEmpty()) s = QStringLiteral("0.00");
        };
        t->addLabel(QStringLiteral("lbKg") + QString::fromLatin1(m.nos), 152, y, 10, 5, QStringLiteral("kg"))
            ->font = b10;
        y += 6;
    }

    rep::Band* p = QuickRep1.addBand(rep::BandKind::PageFooter, QStringLiteral("PageFooterBand1"), 16);
    ParakstsUnLauks(p, "lbDatums", QStringLiteral("Date:"), "DTDatums", 0, 2, 20, 40, "DATUMS")->font = f10;
    ParakstsUnLauks(p, "lbParaksts", QStringLiteral("Signature:"), "DTSoferis", 0, 9, 20, 60, "SOFERIS")
        ->font = f10;
    p->addLabel(QStringLiteral("lbParakstaLinija"), 90, 9, 60, 5,
                QStringLiteral("______________________________"))
        ->font = f10;
}

QString TPrKomplektLapaYfrel::RindasSql() const {
    return LapasSql(
        QStringLiteral(
            "SUM(N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS) BRUTO_SUMMA, SUM(N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS) "
            "NETTO_SUMMA, SUM(N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS)-SUM(N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS) "
            "STARPIBA, SUM(N_KLPREC.IEPAK_METALS*O_PRCOUT.DAUDZUMS) METALS, "
            "SUM(N_KLPREC.IEPAK_KOKSNE*O_PRCOUT.DAUDZUMS) KOKS, "
            "SUM(N_KLPREC.IEPAK_PLASTMASA*O_PRCOUT.DAUDZUMS) "
            "PLASTMASA, SUM(N_KLPREC.IEPAK_PAPIRS_KOMPON*O_PRCOUT.DAUDZUMS) PAPIRS, N_KLIENT.GNOS KLIENTS, "
            "N_KLIENT.ADRESE, N_KLIENT.REGNR, N_KLIENT.VALSTS, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, "
            "O_PAVOUT.SOFERIS"),
        QStringLiteral("N_KLIENT.GNOS, N_KLIENT.ADRESE, N_KLIENT.REGNR, N_KLIENT.VALSTS, O_PAVOUT.DATUMS, "
                       "O_PAVOUT.NR_PAVADZ, O_PAVOUT.SOFERIS"));
}
