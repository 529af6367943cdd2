/*
 * Lays out a settlement report from a table of column descriptions and uses the same table again
 * for printing, totals and export. Izkartot stores the descriptions and builds the bands; while
 * the report prints, handlers on the sum elements put the printed totals into Summas, and the
 * export methods walk the stored columns. Rows dated before the period can be diverted into the
 * opening figures of the shared settlement. A derived report therefore has to call Izkartot before
 * anything is printed or exported.
 */
#include "reports/waybills/PavPrNorDokuments.h"

#include "common/output/DrukasSesija.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

TPavPrNorDokuments::TPavPrNorDokuments(db::Connection& db, const QString& name, const QString& caption,
                                       const QString& fails)
    : TPavadzimjuAtskaite(db, name, caption), m_fails(fails) {
    AinavasGalva();
    NorekinaLapasGalva(*this, *QRBand5);
}

// The texts are composed when the band prints, so they show the firm set on the form at that
// moment. The handlers keep a reference to the form, which must outlive the band. The band must
// already hold QRSysData3, since the result of the lookup is used unchecked.
void NorekinaLapasGalva(const TDrukasForma& forma, rep::Band& galva) {
    // the firm's registration number and legal address under its name, the title below them
    galva.addLabel(QStringLiteral("shISIREGNR"), 0, 4, 150, 4, QString())->onPrint = [&forma](QString& t) {
        t = QStringLiteral("Reģistrācijas numurs : ") + FormasFirma(forma).ISIREGNR;
    };
    galva.addLabel(QStringLiteral("shISIORGADR"), 0, 8, 150, 4, QString())->onPrint = [&forma](QString& t) {
        t = QStringLiteral("Juridiskā adrese : ") + FormasFirma(forma).ISIORGADR;
    };
    galva.element(QStringLiteral("QRSysData3"))->top = 13;
    galva.height = 19;
}

void TPavPrNorDokuments::Izkartot(const std::vector<std::pair<const char*, const char*>>& atlases,
                                  const std::vector<Kolonna>& kolonnas, double galvasAugstums) {
    // Kept for the export and for IeprieksejieUzAtlikumu, which read the columns long after this
    // call.
    m_kolonnas = kolonnas;
    AtlasesJosla(QuickRep1, QRBand1, atlases, nullptr);
    rep::ColumnStyle stils;
    // The captions stay 2 lower than their band: with the default of 10 they get 8.
    stils.captionHeight = galvasAugstums - 2;
    QRBand3->height = galvasAugstums;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // The running number takes the first place and has no field; its value is added by hand
    // further down.
    std::vector<rep::Column> k{{.caption = QStringLiteral("Nr. P.K"),
                                .width = 10,
                                .align = Qt::AlignRight,
                                .captionName = QStringLiteral("lbNrPK")}};
    for (const Kolonna& c : kolonnas) {
        rep::Column r{.caption = QString::fromUtf8(c.virsraksts),
                      .field = QString::fromLatin1(c.lauks),
                      .width = c.platums};
        if (c.veids == Veids::Datums) r.mask = QStringLiteral("dd.MM.yyyy");
        if (c.veids == Veids::Iepirkuma || c.veids == Veids::Pardosanas) {
            r.align = Qt::AlignRight;
            r.mask = QStringLiteral("#0.00");
            // Only amount columns can have a sum; a kopsumma on a text or date column has no
            // effect. The sum is named after the field, so field X gives KopX.
            if (c.kopsumma >= 0) {
                r.sum = QStringLiteral("Kop") + r.field;
                r.sumMask = r.mask;
            }
        }
        if (c.veids == Veids::Teksts) r.stretch = true;
        k.push_back(r);
    }
    const rep::Table t = rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4, k, stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // The number is placed under its caption by taking left and width from it, so it follows
    // whatever position addColumns gave the column.
    const rep::Element* nr = QuickRep1.element(QStringLiteral("lbNrPK"));
    QRBand2->addSysData(QStringLiteral("shNrPK"), nr->left, 0.5, nr->width, 4, rep::SysDataKind::RowNumber)
        ->align = Qt::AlignRight;
    QRBand2->element(QStringLiteral("shNrPK"))->font = stils.valueFont;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 12, 1, 30, 4, QStringLiteral("Kopā :"))->font = stils.sumFont;

    for (size_t i = 0; i < kolonnas.size(); ++i) {
        const Kolonna& c = kolonnas[i];
        // Shifted by one because the running number is column 0 of the table: the first
        // description belongs to t.columns[1].
        const rep::Table::Parts& p = t.columns[i + 1];
        const bool iepirkuma = c.veids == Veids::Iepirkuma;
        if (iepirkuma && p.value)
            p.value->onPrint = [this](QString& teksts) {
                if (IepirkumaCenaSlepta(false)) teksts = Slepts;
            };
        // TikaiSumma is 9 and so never meets the 0 to 3 condition below; such a sum gets only the
        // hiding handler, and the two assignments to onPrint cannot collide.
        if (p.sum && c.kopsumma == TikaiSumma && iepirkuma)
            p.sum->onPrint = [this](QString& teksts) {
                if (IepirkumaCenaSlepta(false)) teksts = Slepts;
            };
        if (p.sum && c.kopsumma >= 0 && c.kopsumma < 4) {
            // The position in this table is the meaning of kopsumma: 2 picks PardBezPVN.
            // IeprieksejieUzAtlikumu and the field order in Summet follow the same numbering, so
            // all three change together.
            double NorekinaSummas::*const kopa[] = {&NorekinaSummas::IepBezPVN, &NorekinaSummas::IepArPVN,
                                                    &NorekinaSummas::PardBezPVN, &NorekinaSummas::PardArPVN};
            double NorekinaSummas::*const m = kopa[c.kopsumma];
            p.sum->onPrint = [this, m, iepirkuma](QString& teksts) {
                // the total handed on is the one printed, rounded by the mask; the real one also when hidden
                bool ok = false;
                // Read before the text may be replaced: the hidden mark is no number and would
                // leave 0 in the total.
                const double v = teksts.toDouble(&ok);
                Summas.*m = ok ? v : 0;
                if (iepirkuma && IepirkumaCenaSlepta(false)) teksts = Slepts;
            };
        }
    }
}

// Installs a handler on the detail band that returns false for a row dated before DatumsNo, which
// keeps it off the page. A row dated on DatumsNo itself prints. With 10.00 in the kopsumma 0
// column, an earlier row raises Atl.IepBezPVN by 10.00. Without a settlement the row is still held
// back, but added nowhere. The values go in unrounded and regardless of the right to see purchase
// prices.
void TPavPrNorDokuments::IeprieksejieUzAtlikumu(const char* datumaLauks) {
    const QString lauks = QString::fromLatin1(datumaLauks);
    QRBand2->beforePrint = [this, lauks] {
        if (ReportSQL.field(lauks).asDate() >= DatumsNo) return true;
        if (Norekins) {
            NorekinaSummas s;
            for (const Kolonna& c : m_kolonnas) {
                // Passes over columns without a kept total, both -1 and TikaiSumma; otherwise the
                // last branch below would take them for PardArPVN.
                if (c.kopsumma < 0 || c.kopsumma > 3) continue;
                const double v = ReportSQL.field(QString::fromLatin1(c.lauks)).asDouble();
                (c.kopsumma == 0   ? s.IepBezPVN
                 : c.kopsumma == 1 ? s.IepArPVN
                 : c.kopsumma == 2 ? s.PardBezPVN
                                   : s.PardArPVN) = v;
            }
            Norekins->Atl += s;
        }
        return false;
    };
}

bool TPavPrNorDokuments::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("PVNNoKartinas")) {
        PVNNoKartinas = v.toBool();
        return true;
    }
    return false;
}

void TPavPrNorDokuments::Sagatavot() {
    // Cleared first so that a run which prints no summary does not hand on the totals of the run
    // before.
    Summas = {};
    if (Norekins) Atlikums();
}

void TPavPrNorDokuments::EksportaKolonnas(TExcelExport& x) {
    for (const Kolonna& c : m_kolonnas) {
        // The same test as in EksportaRinda; a column skipped here must be skipped there too,
        // since values are set by column name.
        if (!c.eksports) continue;
        x.AddColumn(QString::fromLatin1(c.eksports), c.veids == Veids::Teksts   ? 1
                                                     : c.veids == Veids::Datums ? 11
                                                                                : 6);
    }
}

void TPavPrNorDokuments::EksportaRinda(TExcelExport& x) {
    for (const Kolonna& c : m_kolonnas) {
        if (!c.eksports) continue;
        const QString kolonna = QString::fromLatin1(c.eksports);
        const db::DataField f =
            ReportSQL.field(QString::fromLatin1(c.eksportaLauks ? c.eksportaLauks : c.lauks));
        switch (c.veids) {
        case Veids::Teksts:
            x.SetValue(kolonna, f.asString());
            break;
        case Veids::Datums:
            x.SetValue(kolonna, f.asDate().toString(QStringLiteral("dd.MM.yyyy")));
            break;
        case Veids::Iepirkuma:
            // A hidden price ends here with an empty cell; a visible one falls through and is
            // written as a number, like a sales amount.
            if (IepirkumaCenaSlepta(false)) {
                x.SetTukss(kolonna);
                break;
            }
            [[fallthrough]];
        case Veids::Pardosanas:
            x.SetSkaitlis(kolonna, f.asDouble());
            break;
        }
    }
}

// Sets only the parameters that the statement names, so one parameter set can serve several
// statements. Fields are read by position, not by name. Rounding takes a half to the even cent:
// 0.125 becomes 0.12 and 0.375 becomes 0.38.
NorekinaSummas TPavPrNorDokuments::Summet(const QString& sql, const db::Params& parametri) {
    db::Query q(Savienojums(), sql, &Lasisana());
    const QStringList vardi = q.paramNames();
    for (const auto& [n, v] : parametri.items())
        if (vardi.contains(n.toUpper())) q.setParam(n, v);
    q.open();
    NorekinaSummas s;
    if (q.eof()) return s;
    s.IepBezPVN = core::roundHalfEven(q.field(0).asDouble(), 2);
    s.IepArPVN = core::roundHalfEven(q.field(1).asDouble(), 2);
    s.PardBezPVN = core::roundHalfEven(q.field(2).asDouble(), 2);
    s.PardArPVN = core::roundHalfEven(q.field(3).asDouble(), 2);
    return s;
}

QString TPavPrNorDokuments::Atlase(const QString& tabula, db::Params& parametri) const {
    return AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere}, tabula,
                       QStringLiteral("ATL"), parametri);
}

void TPavPrNorDokuments::Periods(db::Params& p, const QDate& no, const QDate& lidz) {
    // DAT_NO and DATNO carry the same day; Summet leaves out whichever name a statement does not
    // use.
    p.set(QStringLiteral("DAT_NO"), QDateTime(no, QTime(0, 0)));
    p.set(QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0)));
    p.set(QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(0, 0)));
}
