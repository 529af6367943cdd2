#include "documents/pasutijumi/ParvVisuPasutForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TParvVisuPasut* ParvVisuPasut = nullptr;

TParvVisuPasut* GetParvVisuPasut(QWidget* owner) {
    const bool jauns = !ParvVisuPasut;
    ui::getOrCreate(ParvVisuPasut, owner);
    if (jauns) TranslateForm(ParvVisuPasut);
    return ParvVisuPasut;
}

TParvVisuPasut::TParvVisuPasut(QWidget* owner) : ui::Form(owner, QStringLiteral("ParvVisuPasut")) {
    setWindowTitle(QStringLiteral("Pārvietot visu pasūtījumu"));
    auto* f = new QFormLayout(this);
    cmbNodalas = new QComboBox(this);
    cmbNodalas->setObjectName(QStringLiteral("cmbNodalas"));
    cmbMasina = new QComboBox(this);
    cmbMasina->setObjectName(QStringLiteral("cmbMasina"));
    edPZ_Numurs = new QLineEdit(this);
    edPZ_Numurs->setObjectName(QStringLiteral("edPZ_Numurs"));
    chkSoferiNoNodalas = new QCheckBox(QStringLiteral("Šoferi ņemt no nodaļas datiem"), this);
    chkSoferiNoNodalas->setObjectName(QStringLiteral("chkSoferiNoNodalas"));
    f->addRow(QStringLiteral("Nodaļa, NO kuras pārvietot"), cmbNodalas);
    f->addRow(QStringLiteral("Automašīna"), cmbMasina);
    f->addRow(QStringLiteral("Pārvietošanas P/Z numurs"), edPZ_Numurs);
    f->addRow(chkSoferiNoNodalas);
    auto* pogas = new QHBoxLayout;
    btParvietot = new QPushButton(QStringLiteral("&Pārvietot"), this);
    btParvietot->setObjectName(QStringLiteral("btParvietot"));
    btAizvert = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    pogas->addStretch();
    pogas->addWidget(btParvietot);
    pogas->addWidget(btAizvert);
    f->addRow(pogas);
    connect(btParvietot, &QPushButton::clicked, this, [this] {
        Apstiprinats = true;
        accept();
    });
    connect(btAizvert, &QPushButton::clicked, this, [this] {
        Apstiprinats = false;
        reject();
    });
    UzstaditFontu(this);
}

void TParvVisuPasut::activated() {
    Apstiprinats = false;
}

void TParvVisuPasut::Sagatavot(int nodala, int masina, int numurs) {
    const auto aizpildit = [](QComboBox* k, const QString& sql, int izvele) {
        k->clear();
        db::Query q(*MainFormDati->ZOVADE_DB, sql);
        for (q.open(); !q.eof(); q.next())
            k->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
        k->setCurrentIndex(qMax(0, k->findData(izvele)));
    };
    aizpildit(cmbNodalas, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"), nodala);
    aizpildit(cmbMasina, QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"), masina);
    edPZ_Numurs->setText(QString::number(numurs));
    Apstiprinats = false;
}

int TParvVisuPasut::Nodala() const {
    return cmbNodalas->currentData().toInt();
}

int TParvVisuPasut::Masina() const {
    return cmbMasina->currentData().toInt();
}
