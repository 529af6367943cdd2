/*
 * Prints the result of a caller's own SELECT as a table whose columns are known only at run time.
 * The constructor builds the bands once, with a fixed row of column slots whose hooks look up
 * m_sloti by index while printing. QuickRep1BeforePrint puts the slots back to their designed
 * state, runs Vaicajums in a fresh snapshot, finds the group columns and lets Izkartot give each
 * slot its column, place and mask. The caller must therefore fill Vaicajums, Ailes, Sumet, Grupet
 * and the titles before the run. Result column i is taken to be Ailes[i] throughout.
 */
#include "reports/brevnik/PrBrevnikForm.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Error.h"
#include "platform/report/Report.h"
#include "platform/ui/Messages.h"

namespace {

// The layout is reckoned in pixels, while the report elements take millimetres.
double mm(double px) {
    return rep::pxToMm(px);
}

} // namespace

TPrBrevnik::TPrBrevnik(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrBrevnik"), QStringLiteral("BRĪVĀ ATSKAITE")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    QuickRep1.printIfEmpty = false;
    QuickRep1.firstPageHeader = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    const QFont trekns = rep::defaultFont(8, true);
    const double platums = mm(JoslasPlatums);

    rep::Band* galva = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("QRBand5"), mm(138));
    galva
        ->addSysData(QStringLiteral("QRSysData1"), platums - 70, 0, 70, 4, rep::SysDataKind::DateTime,
                     QStringLiteral("Drukāts : "))
        ->align = Qt::AlignRight;
    galva
        ->addSysData(QStringLiteral("QRSysData2"), platums - 50, 4, 50, 4, rep::SysDataKind::PageNumber,
                     QStringLiteral("Lappuse : "))
        ->align = Qt::AlignRight;
    const int tops[] = {32, 56, 80};
    for (int i = 0; i < 3; ++i) {
        rep::Element* v = galva->addLabel(QStringLiteral("Virsraksts%1").arg(i + 1), mm(40), mm(tops[i]),
                                          mm(JoslasPlatums - 80), mm(24), QString());
        v->font = rep::defaultFont(14, true);
        v->font.setItalic(true);
        v->align = Qt::AlignHCenter | Qt::AlignTop;
        // The titles are read when the label prints, so they may be set after construction; i is
        // captured by value because the loop variable is gone by then.
        v->onPrint = [this, i](QString& t) { t = i == 0 ? Virsraksts1 : i == 1 ? Virsraksts2 : Virsraksts3; };
    }
    galva->addLabel(QStringLiteral("Filtrs1"), 0, mm(104), platums, mm(18), QString())->onPrint =
        [this](QString& t) { t = FiltraRinda(Filtrs); };

    QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), mm(8));
    rep::Band* kolGalva = QuickRep1.addBand(rep::BandKind::ColumnHeader, QStringLiteral("QRBand3"), mm(56));
    rep::Element* nr =
        kolGalva->addLabel(QStringLiteral("QRLabel1"), mm(1), 0, mm(33), mm(46), QStringLiteral("Nr. P/K."));
    nr->font = trekns;
    nr->align = Qt::AlignHCenter | Qt::AlignTop;
    nr->stretch = false;

    m_grupa = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), rep::Hook<QVariant()>([this]() -> QVariant {
            QStringList k;
            // A column that was not found adds an empty text, so the number of key parts stays the
            // same and such a field cannot break a group.
            for (int i : m_grupasKolonnas)
                k << (i >= 0 && i < ReportSQL.fieldCount() ? ReportSQL.field(i).asString() : QString());
            // The separator character keeps neighbouring values apart: A with BC and AB with C
            // would otherwise join to the same key and run two groups together.
            return k.join(QChar(0x1f));
        }),
        mm(5), mm(22));
    m_grupa->footer()->name = QStringLiteral("QRBandGrupasBeigas");
    rep::Band* detala = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("QRBand2"), mm(19));
    detala->addSysData(QStringLiteral("QRSysData4"), 0, 0, mm(36), mm(18), rep::SysDataKind::RowNumber);
    rep::Band* grBeigas = m_grupa->footer();
    grBeigas->addLabel(QStringLiteral("QRLabel2"), 0, 0, mm(36), mm(18), QStringLiteral("Grupā"))->font =
        trekns;
    rep::Band* kopsumma = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), mm(22));
    rep::Element* kopa =
        kopsumma->addLabel(QStringLiteral("QRLabel3"), 0, 0, mm(36), mm(18), QStringLiteral("Kopā"));
    kopa->font = trekns;
    kopa->font.setItalic(true);
    rep::Band* paraksts = kopsumma->addChild(QStringLiteral("QRChildBand1"), mm(40));
    rep::Element* p = paraksts->addLabel(QStringLiteral("Paraksts1"), mm(40), mm(8), mm(JoslasPlatums - 80),
                                         mm(24), QString());
    p->font = rep::defaultFont(14, true);
    p->font.setItalic(true);
    p->onPrint = [this](QString& t) { t = Paraksts; };

    // The hooks below hold only an index into m_sloti, so the vector must keep its Sloti entries
    // for as long as the report lives.
    m_sloti.resize(Sloti);
    for (int i = 0; i < Sloti; ++i) {
        Slots& s = m_sloti[size_t(i)];
        const double x = mm(SakumaX + SlotaPlatums * i), w = mm(SlotaPlatums);
        s.virsraksts =
            kolGalva->addLabel(QStringLiteral("QRLabel%1").arg(i + 10), x, 0, w, mm(46), QString());
        s.virsraksts->font = trekns;
        s.virsraksts->align = Qt::AlignHCenter | Qt::AlignTop;
        // read by position: two tables' columns may share a name
        s.lauks = detala->addExpression(QStringLiteral("QRDBText%1").arg(i + 1), x, 0, w, mm(18),
                                        rep::Hook<QVariant()>([this, i]() -> QVariant {
                                            const Slots& sl = m_sloti[size_t(i)];
                                            // Slots without a column hold -1 and print an empty
                                            // cell.
                                            if (sl.kolonna < 0 || sl.kolonna >= ReportSQL.fieldCount())
                                                return {};
                                            return db::DataSet::formatValue(
                                                ReportSQL.field(sl.kolonna).value(),
                                                ReportSQL.fieldDef(sl.kolonna), sl.maska);
                                        }));
        // the empty date prints as an empty cell
        s.lauks->onPrint = [](QString& t) {
            // The finished text is compared, which works for date columns because Izkartot gives
            // them the dd.mm.yyyy mask.
            if (t == QLatin1String("30.12.1899")) t.clear();
        };
        // One hook feeds both the grand total and the group total. A slot that is not summed adds
        // 0. There is no upper bound check here: Izkartot sets summejams only on columns below the
        // field count and clears it on the slots left over.
        const auto vertiba = [this, i]() -> double {
            const Slots& sl = m_sloti[size_t(i)];
            return sl.summejams && sl.kolonna >= 0 ? ReportSQL.field(sl.kolonna).asDouble() : 0.0;
        };
        s.kopaSum = QuickRep1.addSum(QStringLiteral("SumKopa%1").arg(i + 1), rep::Hook<double()>(vertiba));
        s.grupasSum =
            QuickRep1.addSum(QStringLiteral("SumGrupa%1").arg(i + 1), rep::Hook<double()>(vertiba), m_grupa);
        s.kopa = kopsumma->addSum(QStringLiteral("QRExpr%1").arg(i + 1), x, 0, w, mm(18), s.kopaSum,
                                  QStringLiteral("#0.00"));
        s.starpsumma = grBeigas->addSum(QStringLiteral("QRExprGrupa%1").arg(i + 1), x, 0, w, mm(18),
                                        s.grupasSum, QStringLiteral("#0.00"));
        for (rep::Element* e : {s.kopa, s.starpsumma}) {
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = trekns;
        }
    }
}

// ReportSQL belongs to the base class and outlives m_tr, so it is closed here, before the
// transaction it reads in is destroyed with this class's members.
TPrBrevnik::~TPrBrevnik() {
    ReportSQL.close();
}

// Four characters are dropped, so the space after AND stays: " AND X = 1" becomes "Atlase :  X =
// 1" with two spaces.
QString TPrBrevnik::FiltraRinda(const QString& filtrs) {
    return QStringLiteral("Atlase : ") + (filtrs.startsWith(QLatin1String(" AND")) ? filtrs.mid(4) : filtrs);
}

// With FIELD_DEC 3 a setting of 0 gives #0.000 and a setting of 2 gives #0.00. With FIELD_DEC 0
// the mask is #0 whatever the setting says, so whole-number columns gain no decimals.
QString TPrBrevnik::SkaitluMaska(const MyRec& r, int decimalzimes) {
    QString m = QStringLiteral("#0");
    if (r.FIELD_DEC > 0)
        m += QLatin1Char('.') + QString(decimalzimes >= 1 ? decimalzimes : r.FIELD_DEC, QLatin1Char('0'));
    return m;
}

// " 2 " gives 2, while an empty text or 2.5 gives 0. A negative number passes through, and
// SkaitluMaska then treats it like 0 because it asks for at least 1.
int TPrBrevnik::DecimalzimesNo(const QString& teksts) {
    bool ok = false;
    const int n = teksts.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// May run again on the same form, so whatever the last run moved, enabled or recorded is put back
// first. Only core::Error is caught: if the query fails, the slots stay without columns,
// KolonnuSkaits is 0 and Kluda holds the message that was shown.
void TPrBrevnik::QuickRep1BeforePrint() {
    m_kluda.clear();
    m_kolonnas = 0;
    // groups only with subtotals; their key the ticked group fields' result columns
    m_grupasKolonnas.clear();
    // One place per ticked field, filled with -1 until the query is open and the column can be
    // looked up. Without subtotals the list stays empty and the group key is constant.
    if (Starpsumma)
        for (const Atzime& a : Grupet)
            if (a.atzimets) m_grupasKolonnas.push_back(-1);
    m_grupa->header()->enabled = Starpsumma;
    m_grupa->footer()->enabled = Starpsumma;
    for (int i = 0; i < Sloti; ++i) {
        Slots& s = m_sloti[size_t(i)];
        const double x = mm(SakumaX + SlotaPlatums * i), w = mm(SlotaPlatums);
        for (rep::Element* e : {s.lauks, s.virsraksts, s.kopa, s.starpsumma}) {
            e->left = x;
            e->width = w;
        }
        s.maska.clear();
        s.lauks->align = Qt::AlignLeft | Qt::AlignTop;
        s.lauks->enabled = true;
        s.virsraksts->caption.clear();
        s.virsraksts->enabled = true;
        s.kopa->enabled = false;
        s.starpsumma->enabled = false;
        s.kolonna = -1;
        s.summejams = false;
    }
    try {
        // The order matters: the data set lets go of the old transaction before that is destroyed,
        // and the new one must exist before the connection is set.
        ReportSQL.close();
        m_tr.reset();
        m_tr = Savienojums().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        ReportSQL.setConnection(Savienojums(), m_tr.get());
        ReportSQL.setSelectSql(Vaicajums);
        ReportSQL.open();
        ReportSQL.fetchAll();
        ReportSQL.first();
        // a group field is the report column of that field: two tables' columns of one name (the
        // goods' and the department's GNOS) stay apart; one not among the columns by its name
        size_t g = 0;
        for (const Atzime& a : Grupet) {
            // g moves on only for ticked fields, so it stays in step with the places reserved
            // above; with subtotals off there are none and each field is skipped.
            if (!a.atzimets || g >= m_grupasKolonnas.size()) continue;
            int k = -1;
            // The full name is compared, table included, and the first match wins.
            for (size_t i = 0; i < Ailes.size() && k < 0; ++i)
                if (Ailes[i].FIELD_NAME == a.rec.FIELD_NAME) k = int(i);
            if (k < 0)
                k = ReportSQL.fieldIndex(
                    a.rec.FIELD_NAME.mid(a.rec.FIELD_NAME.indexOf(QLatin1Char('.')) + 1));
            m_grupasKolonnas[g++] = k;
        }
        Izkartot();
    } catch (const core::Error& e) {
        m_kluda = TranslateLine(QStringLiteral("PrBrevnik"), QStringLiteral("QuickRep1BeforePrint1"),
                                QStringLiteral("Veidojot atkaiti Jūs esat pielauduši kļūdu !!!\n\n")) +
                  BrevnikKluda(Savienojums(), FormasLietotajs(*this).LietotajaVards,
                               QStringLiteral("TPrBrevnik::QuickRep1BeforePrint"), e);
        ui::msg().show(m_kluda, {}, ui::Icon::Error);
    }
}

// Places the columns from left to right, each followed by a gap of 4 pixels: widths 100 and 200
// stand at 39 and 143, and the next column would start at 347. The first column that would pass
// JoslasPlatums ends the layout, and the ones after it are hidden too, even if a narrower one
// would still fit.
void TPrBrevnik::Izkartot() {
    int skaits = qMin(ReportSQL.fieldCount(), int(Sloti));
    int x = SakumaX;
    for (int i = 0; i < skaits; ++i) {
        Slots& s = m_sloti[size_t(i)];
        s.kolonna = i;
        const MyRec r = i < int(Ailes.size()) ? Ailes[size_t(i)] : MyRec{};
        s.virsraksts->caption = r.FIELD_DESC;
        // the detail band is the page's printable width
        if (r.pikseli > 0) {
            // At x 1000 a width of 50 would end at 1050, beyond 1047. This slot already has its
            // kolonna, which the closing loop takes back because skaits is now i.
            if (JoslasPlatums < x + r.pikseli) {
                skaits = i;
                break;
            }
            s.lauks->width = mm(r.pikseli);
            s.lauks->left = mm(x);
            if (r.FIELD_TYPE == QLatin1String("N")) {
                s.lauks->align = Qt::AlignRight | Qt::AlignTop;
                s.maska = SkaitluMaska(r, Decimalzimes);
                // Only a numeric column with a width reaches this point, so a ticked field of
                // another type gets no total. The total and subtotal copy the cell's place and
                // mask to stand exactly under it.
                for (const Atzime& a : Sumet)
                    if (a.atzimets && a.rec.FIELD_NAME == r.FIELD_NAME) {
                        s.summejams = true;
                        for (rep::Element* e : {s.kopa, s.starpsumma}) {
                            e->width = s.lauks->width;
                            e->left = s.lauks->left;
                            e->mask = s.maska;
                        }
                        s.kopa->enabled = true;
                        s.starpsumma->enabled = Starpsumma;
                    }
            } else {
                if (r.FIELD_TYPE == QLatin1String("D")) s.maska = QStringLiteral("dd.mm.yyyy");
                s.lauks->align = Qt::AlignLeft | Qt::AlignTop;
            }
            s.virsraksts->width = s.lauks->width;
            s.virsraksts->left = s.lauks->left;
            x += r.pikseli + 4;
        }
    }
    // Clearing kolonna and summejams matters as much as hiding the elements, since the sum hooks
    // read those two and not the enabled flag.
    for (int i = skaits; i < Sloti; ++i) {
        Slots& s = m_sloti[size_t(i)];
        s.kolonna = -1;
        s.summejams = false;
        for (rep::Element* e : {s.lauks, s.virsraksts, s.kopa, s.starpsumma})
            e->enabled = false;
    }
    m_kolonnas = skaits;
}
