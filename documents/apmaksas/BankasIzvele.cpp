/*
 * Builds and runs a modal window in which the user ticks the documents that one bank statement
 * line pays. IzveletiesPavadzimes fills in the line's data and starts a chain: the client list is
 * loaded, and that loads the documents and balance of the client selected in it. A change of
 * client, approval filter or order checkbox reloads only the documents and balance. List rows and
 * m_dok share one index, so they must be refilled together and kept in the same order.
 */
#include "documents/apmaksas/BankasIzvele.h"
#include "platform/core/Clock.h"

#include "common/aprekini/KlientaBilance.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

TPZAtlaseApmaksai::TPZAtlaseApmaksai(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("PZAtlaseApmaksai")), m_c(c) {
    setWindowTitle(QStringLiteral("Pavadzīmju atlase apmaksai"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Nesaprotamais pamatojuma teksts :"), this), 0, 0, 1, 4);
    shPamatojums = new QPlainTextEdit(this);
    shPamatojums->setReadOnly(true);
    shPamatojums->setMaximumHeight(60);
    l->addWidget(shPamatojums, 1, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Summa"), this), 2, 0);
    shSumma = new QLabel(this);
    l->addWidget(shSumma, 2, 1);
    l->addWidget(new QLabel(QStringLiteral("Klients"), this), 3, 0);
    cmbKlients = new QComboBox(this);
    l->addWidget(cmbKlients, 3, 1, 1, 2);
    cbkVisiKlienti = new QCheckBox(QStringLiteral("Visi"), this);
    l->addWidget(cbkVisiKlienti, 3, 3);
    rdApstiprin = new ui::RadioGroup(this, QStringLiteral("rdApstiprin"), QStringLiteral("Apstiprināšana :"),
                                     {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                                      QStringLiteral("Tikai neapstiprinātās")},
                                     3);
    // Set before the clicked handler is assigned further down, so this choice cannot start a
    // document load while the list widget does not exist yet.
    rdApstiprin->setItemIndex(1);
    l->addWidget(rdApstiprin, 4, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Bilances atlikums"), this), 2, 2);
    shBilance = new QLabel(QStringLiteral("0.00"), this);
    l->addWidget(shBilance, 2, 3);
    chkAriPasut = new QCheckBox(QStringLiteral("Rādīt arī pasūtījumus"), this);
    l->addWidget(chkAriPasut, 4, 3);
    chkPavadzimes = new QListWidget(this);
    chkPavadzimes->setFont(QFont(QStringLiteral("Courier New")));
    l->addWidget(chkPavadzimes, 5, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Atlasītā summa"), this), 6, 0);
    shAtlasitaSumma = new QLabel(QStringLiteral("0.00"), this);
    l->addWidget(shAtlasitaSumma, 6, 1);
    btOK = new QPushButton(QStringLiteral("Aizvērt"), this);
    l->addWidget(btOK, 6, 3);

    QObject::connect(cmbKlients, qOverload<int>(&QComboBox::activated), this,
                     [this] { IeladetDokumentus(); });
    QObject::connect(cbkVisiKlienti, &QCheckBox::toggled, this, [this] { IeladetKlientus(); });
    QObject::connect(chkAriPasut, &QCheckBox::toggled, this, [this] { IeladetDokumentus(); });
    rdApstiprin->clicked = [this](int) { IeladetDokumentus(); };
    QObject::connect(chkPavadzimes, &QListWidget::itemChanged, this, [this] { atzimets(); });
    QObject::connect(btOK, &QPushButton::clicked, this, [this] {
        // Built anew from the ticks when the button is pressed; closing the window another way
        // leaves the string empty, as the last load cleared it.
        IzveletieDokumenti.clear();
        for (int i = 0; i < chkPavadzimes->count(); ++i)
            if (chkPavadzimes->item(i)->checkState() == Qt::Checked)
                IzveletieDokumenti += m_dok.at(i).atsauce();
        accept();
    });
}

int TPZAtlaseApmaksai::izveletaisKlients() const {
    // With no client in the box the data is an invalid QVariant, which toInt turns into 0;
    // IeladetDokumentus treats 0 as no client.
    return cmbKlients->currentData().toInt();
}

void TPZAtlaseApmaksai::IeladetKlientus() {
    const QSignalBlocker b(cmbKlients);
    cmbKlients->clear();
    for (const IzvelesKlients& k : IzvelesKlienti(m_c, Kandidati, PircejaPuse, cbkVisiKlienti->isChecked()))
        cmbKlients->addItem(k.nosaukums, k.isn);
    cmbKlients->setCurrentIndex(cmbKlients->count() > 0 ? 0 : -1);
    // The box's activated signal comes only from a user's choice, so the first client's documents
    // must be loaded by a direct call.
    IeladetDokumentus();
}

void TPZAtlaseApmaksai::IeladetDokumentus() {
    // Adding rows and setting their check state would send itemChanged and run atzimets again and
    // again; the sum is reset directly below instead.
    const QSignalBlocker b(chkPavadzimes);
    chkPavadzimes->clear();
    const int klients = izveletaisKlients();
    m_dok = klients > 0 ? IzvelesDokumenti(m_c, klients, PircejaPuse, rdApstiprin->itemIndex(),
                                           chkAriPasut->isChecked())
                        : QList<IzvelesDokuments>();
    for (const IzvelesDokuments& d : m_dok) {
        auto* it = new QListWidgetItem(d.teksts(), chkPavadzimes);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    IzveletieDokumenti.clear();
    shAtlasitaSumma->setText(QStringLiteral("0.00"));
    const double bilance = klients > 0
                               ? KlientaBilance(m_c, klients, rdApstiprin->itemIndex() == 1, false,
                                                db::Condition(), QDateTime(core::today(), QTime()))
                               : 0.0;
    shBilance->setText(QString::number(core::roundMoney(bilance), 'f', 2));
}

void TPZAtlaseApmaksai::atzimets() {
    // Sums the ticked rows afresh on each change, so there is no running total to keep in step:
    // ticks on 10.00 and 5.50 show 15.50.
    double s = 0;
    for (int i = 0; i < chkPavadzimes->count(); ++i)
        if (chkPavadzimes->item(i)->checkState() == Qt::Checked) s += m_dok.at(i).kopsumma;
    shAtlasitaSumma->setText(QString::number(s, 'f', 2));
}

std::optional<PavadzimjuIzvele> IzveletiesPavadzimes(TPZAtlaseApmaksai& d, const IzrakstaRinda& r) {
    d.Kandidati.clear();
    for (const QString& k : AtslegasNoSaraksta(r.klientuRinda))
        d.Kandidati << k.toInt();
    d.PircejaPuse = r.piegadat != QLatin1String("T");
    d.shPamatojums->setPlainText(r.pamats);
    d.shSumma->setText(QString::number(r.summa, 'f', 2));
    {
        // Unticking could otherwise send toggled and load the clients here and again in the call
        // below.
        const QSignalBlocker b(d.cbkVisiKlienti);
        d.cbkVisiKlienti->setChecked(false);
    }
    d.IeladetKlientus();
    // Tests the documents of the first client in the list, the one IeladetKlientus has just
    // selected; the other candidates are not tried before nullopt.
    if (d.chkPavadzimes->count() == 0) return std::nullopt;
    d.showModal();
    // The result of showModal is not looked at: a window closed without the button gives an empty
    // reference string together with the client still selected.
    return PavadzimjuIzvele{d.IzveletieDokumenti, d.izveletaisKlients()};
}
