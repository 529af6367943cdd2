/*
 * Shows the stock of one goods item in each department with the total, and writes the same figures
 * to a CSV file. Each time the window is shown it reads the stock for ZovadeIsn, which has to be
 * set before that, and keeps the result in m_dati. The grid, the sum and the two heading fields
 * are filled from m_dati, and so is the export, which does not query the database again.
 */
#include "Klasifikatori/preces/TekAtlikPaNodalam.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

double TekAtlikumiPaNodalam::summa() const {
    double s = 0;
    for (const Rinda& r : rindas)
        s += r.atlikums;
    return s;
}

TekAtlikumiPaNodalam IeladetTekAtlikumusPaNodalam(db::Connection& c, int prece) {
    // Grouping is by department name, so departments that share a name come out as one row with
    // their stock added up. Goods without stock rows give no result at all, and then their name
    // and article stay empty too.
    db::Query q(
        c, QStringLiteral("SELECT N_DEPART.GNOS NODALA, SUM(O_TEKATLIK.ATLIKUMS) ATLIKUMS, N_KLPREC.GNOS "
                          "PRECE, N_KLPREC.ARTIKULS FROM O_TEKATLIK JOIN N_DEPART ON N_DEPART.ISN = "
                          "O_TEKATLIK.ISNODALA JOIN N_KLPREC ON N_KLPREC.ISN = O_TEKATLIK.ISPRECE WHERE "
                          "O_TEKATLIK.ISPRECE = :ISPRECE GROUP BY N_DEPART.GNOS, N_KLPREC.GNOS, "
                          "N_KLPREC.ARTIKULS ORDER BY N_DEPART.GNOS"));
    q.setParam(u"ISPRECE", prece);
    TekAtlikumiPaNodalam a;
    for (q.open(); !q.eof(); q.next()) {
        // The goods' name and article repeat in each row of the result, so the first row is
        // enough.
        if (a.rindas.empty()) {
            a.prece = q.field(u"PRECE").asString();
            a.artikuls = q.field(u"ARTIKULS").asString();
        }
        a.rindas.push_back({q.field(u"NODALA").asString(), q.field(u"ATLIKUMS").asDouble()});
    }
    return a;
}

// Two heading lines, then one line per department with the name and the quantity parted by a
// semicolon. join puts line breaks only between the lines, hence the one added at the end. An
// empty result still gives both headings.
QByteArray TekAtlikumiCsv(const TekAtlikumiPaNodalam& a) {
    QStringList l{QStringLiteral("Artikuls : ") + a.artikuls,
                  QStringLiteral("Zovade nosaukums : ") + a.prece};
    for (const auto& r : a.rindas)
        l << r.nodala + QLatin1Char(';') + core::shortestText(r.atlikums);
    return core::toCp1257(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TTekAtlikPaNodalam::TTekAtlikPaNodalam(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TekAtlikPaNodalam")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Tekošie atlikumi pa nodaļām"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Artikuls :"), this), 0, 0);
    edArtikuls = new QLineEdit(this);
    edArtikuls->setObjectName(QStringLiteral("edArtikuls"));
    l->addWidget(edArtikuls, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Nosaukums :"), this), 1, 0);
    edNosaukums = new QLineEdit(this);
    edNosaukums->setObjectName(QStringLiteral("edNosaukums"));
    l->addWidget(edNosaukums, 1, 1);
    for (QLineEdit* e : {edArtikuls, edNosaukums})
        e->setReadOnly(true);
    grdAtlikumi = new QTableWidget(0, 2, this);
    grdAtlikumi->setObjectName(QStringLiteral("grdAtlikumi"));
    grdAtlikumi->setHorizontalHeaderLabels({QStringLiteral("Nodaļa"), QStringLiteral("Atlikums")});
    grdAtlikumi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAtlikumi->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAtlikumi->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grdAtlikumi, 2, 0, 1, 2);
    lbAtlikSumma = new QLabel(this);
    lbAtlikSumma->setObjectName(QStringLiteral("lbAtlikSumma"));
    l->addWidget(lbAtlikSumma, 3, 0, 1, 2);
    auto* eksports = new QPushButton(QStringLiteral("Eksports uz CSV"), this);
    eksports->setObjectName(QStringLiteral("btExpCSV"));
    connect(eksports, &QPushButton::clicked, this, [this] { btExpCSVClick(); });
    l->addWidget(eksports, 4, 0);
    auto* aizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    aizvert->setObjectName(QStringLiteral("btClose"));
    connect(aizvert, &QPushButton::clicked, this, [this] { accept(); });
    l->addWidget(aizvert, 4, 1);
    // Has to come after the widgets are created, as it is handed nothing but the form.
    TranslateForm(this);
}

void TTekAtlikPaNodalam::Ieladet() {
    try {
        m_dati = IeladetTekAtlikumusPaNodalam(*Sesija.ZOVADE_DB, ZovadeIsn);
    } catch (const std::exception& e) {
        // Without this the figures of the goods shown before would stay in the window. The code
        // below runs after an error too, and then sets no rows, a sum of zero and empty headings.
        m_dati = {};
        MyErrorHandle(Sesija, QStringLiteral("TTekAtlikPaNodalam::FormActivate"),
                      QString::fromUtf8(e.what()));
    }
    // Set first, because setItem needs the row to exist; it also drops rows left over from a
    // longer list. The table owns its items and deletes those that are replaced.
    grdAtlikumi->setRowCount(int(m_dati.rindas.size()));
    for (int i = 0; i < int(m_dati.rindas.size()); ++i) {
        const auto& r = m_dati.rindas[size_t(i)];
        grdAtlikumi->setItem(i, 0, new QTableWidgetItem(r.nodala));
        // Rounding touches only the text. The sum adds the unrounded quantities, so it can differ
        // slightly from the figures on screen added by hand.
        auto* sk = new QTableWidgetItem(core::formatFloat(u"0.000", r.atlikums));
        sk->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdAtlikumi->setItem(i, 1, sk);
    }
    lbAtlikSumma->setText(QStringLiteral("Atlikumu summa : ") + core::formatFloat(u"0.00", m_dati.summa()));
    edArtikuls->setText(m_dati.artikuls);
    edNosaukums->setText(m_dati.prece);
}

void TTekAtlikPaNodalam::btExpCSVClick() {
    const QString cels = DokumentuIzvade::PilnsCels(QStringLiteral("SortimentaAtlikumi.CSV"));
    QFile f(cels);
    const QByteArray baiti = TekAtlikumiCsv(m_dati);
    // The write is tried only if opening worked, and it counts as done only when the full length
    // was taken. An existing file of that name is emptied on opening.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(baiti) != baiti.size()) {
        ui::msg().show(TranslateLine(QStringLiteral("TekAtlikPaNodalam"), QStringLiteral("FailsNeierakstas1"),
                                     QStringLiteral("Neizdevās ierakstīt failu %1 !!!"), {cels}));
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("TekAtlikPaNodalam"), QStringLiteral("EksportaFails1"),
                                 QStringLiteral("Eksporta fails %1 izveidots !!!"), {cels}));
}

void TTekAtlikPaNodalam::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Ieladet();
}

TTekAtlikPaNodalam* CreateTekAtlikPaNodalam(QWidget* owner, TMainFormDati& dati) {
    // Lives on between calls, so ui::getOrCreate gets the same pointer each time and can hand out
    // the form it made earlier.
    static TTekAtlikPaNodalam* logs = nullptr;
    return ui::getOrCreate(logs, owner, dati);
}
