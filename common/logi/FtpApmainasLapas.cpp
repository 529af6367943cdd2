/*
 * Builds the widgets that FTP exchange windows share and leaves them in public members for the
 * window to use. The constructor lays out both pages and the account fields; the window then adds
 * its own rows through lauks, darbs and automatiskaApmaina, and calls pabeigt last. Apart from the
 * close button, no signals are connected here, so the window wires up its jobs itself.
 */
#include "common/logi/FtpApmainasLapas.h"
#include "common/logi/IestatijumuLauks.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

FtpApmainasLapas::FtpApmainasLapas(QWidget* logs, const QString& piemers, int platums) : m_platums(platums) {
    m_v = new QVBoxLayout(logs);
    lappuses = new QTabWidget(logs);
    lappuses->setObjectName(QStringLiteral("pgLappuses"));
    m_v->addWidget(lappuses);
    apmaina = new QWidget(lappuses);
    apmaina->setObjectName(QStringLiteral("pgDatuApmaina"));
    statuss = new QWidget(lappuses);
    statuss->setObjectName(QStringLiteral("pgStatuss"));
    lappuses->addTab(apmaina, QStringLiteral("Datu apmaiņa"));
    lappuses->addTab(statuss, QStringLiteral("Statuss"));
    // The grid must exist before the first lauks call, which places its widgets in it. Rows 0 to 3
    // are taken by the account, so a window's own rows start at 4.
    g = new QGridLayout(apmaina);

    vieta = lauks(0, "edFTPVieta", "FTP atrašanās vieta :");
    vieta->setPlaceholderText(piemers);
    lietotajs = lauks(1, "edUserName", "Lietotāja vārds :");
    parole = lauks(2, "edParole", "Parole :");
    parole->setEchoMode(QLineEdit::Password);
    ftps = new QCheckBox(QStringLiteral("Šifrēts savienojums (FTPS)"), apmaina);
    ftps->setObjectName(QStringLiteral("chkFTPS"));
    g->addWidget(ftps, 3, 1, 1, m_platums);
}

// To be called once, after the window's rows are added; process and aizvert are null until then.
// The window is found as the parent of the tab widget.
void FtpApmainasLapas::pabeigt() {
    QWidget* logs = lappuses->parentWidget();
    auto* sv = new QVBoxLayout(statuss);
    process = new QListWidget(statuss);
    process->setObjectName(QStringLiteral("lstProcess"));
    sv->addWidget(process);
    auto* pogas = new QHBoxLayout;
    aizvert = new QPushButton(QStringLiteral("Aizvērt"), logs);
    aizvert->setObjectName(QStringLiteral("btClose"));
    pogas->addStretch();
    pogas->addWidget(aizvert);
    m_v->addLayout(pogas);
    QObject::connect(aizvert, &QPushButton::clicked, logs, &QWidget::close);
}

// The label goes to column 0 and the field to column 1 onwards, over m_platums columns.
// "edFTPVieta" names its label "lbFTPVieta". The wording is read as UTF-8 for its Latvian letters.
QLineEdit* FtpApmainasLapas::lauks(int rinda, const char* vards, const char* etikete) {
    QLineEdit* e = IestatijumuLauks(g, rinda, 0, vards, QString::fromUtf8(etikete), true, m_platums);
    e->setMinimumWidth(240);
    return e;
}

// The button takes columns 0 and 1, the box column 2; the box is handed back through the
// reference, the button as the result.
QPushButton* FtpApmainasLapas::darbs(int rinda, const char* vards, const char* teksts, QCheckBox*& automatiski,
                                     const char* autoVards) {
    auto* poga = new QPushButton(QString::fromUtf8(teksts), apmaina);
    poga->setObjectName(QLatin1String(vards));
    automatiski = new QCheckBox(QStringLiteral("Auto datu apmaiņa"), apmaina);
    automatiski->setObjectName(QLatin1String(autoVards));
    g->addWidget(poga, rinda, 0, 1, 2);
    g->addWidget(automatiski, rinda, 2);
    return poga;
}

void FtpApmainasLapas::automatiskaApmaina(int rinda, ui::RadioGroup*& izvele, QLineEdit*& minutes) {
    izvele = new ui::RadioGroup(apmaina, QStringLiteral("rdAutoApmaina"), QStringLiteral("Automātiskā datu apmaiņa"),
                                {QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Ik pēc (min) :")});
    // Starts on the first choice, no automatic sending, though the minutes field already shows 20.
    izvele->setItemIndex(0);
    g->addWidget(izvele, rinda, 0, 1, 2);
    minutes = new QLineEdit(QStringLiteral("20"), apmaina);
    minutes->setObjectName(QStringLiteral("edAutoApmainaTime"));
    minutes->setMaximumWidth(80);
    g->addWidget(minutes, rinda, 2);
}
