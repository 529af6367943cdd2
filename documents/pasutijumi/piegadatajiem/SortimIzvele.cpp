#include "documents/pasutijumi/piegadatajiem/SortimIzvele.h"

#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include <QComboBox>
#include <QTimer>

SortimIzvele::SortimIzvele(QComboBox* redzamais, int veids)
    : m_redz(redzamais), m_atz(new QComboBox(redzamais->parentWidget())), m_veids(veids) {
    m_atz->hide();
}

void SortimIzvele::Notirit(const QString& visi, const QString& atlasitie) {
    m_redz->clear();
    m_atz->clear();
    for (const QString& t : {visi, atlasitie}) {
        m_redz->addItem(t);
        m_atz->addItem(t);
    }
}

void SortimIzvele::Pievienot(const QString& vards, const QVariant& vertiba) {
    m_redz->addItem(vards, vertiba);
    m_atz->addItem(
        m_veids == 1 ? vards + QString(200, QLatin1Char(' ')) + QLatin1Char('|') + vertiba.toString() : vards,
        vertiba);
}

void SortimIzvele::Atlasit(QWidget* ipasnieks, QTimer* taimeris) {
    m_atz->setCurrentIndex(m_redz->currentIndex());
    TSortimComboAtlase* d = CreateSortimComboAtlase(ipasnieks);
    d->Atlasitajs = m_atz;
    d->AtlasitajaVeids = m_veids;
    const bool gaja = taimeris && taimeris->isActive();
    if (taimeris) taimeris->stop();
    d->showModal(ipasnieks);
    if (gaja) taimeris->start();
    m_redz->setCurrentIndex(m_atz->currentIndex());
}

void SortimIzvele::NonemtAtzimes() {
    if (m_redz->currentIndex() == 1) return;
    for (int i = 2; i < m_atz->count(); ++i)
        m_atz->setItemText(i, SortimNonemtAtzimi(m_atz->itemText(i), m_veids));
}

std::vector<QVariant> SortimIzvele::Vertibas() const {
    std::vector<QVariant> r;
    const int n = m_redz->currentIndex();
    if (n == 1) {
        for (int i = 2; i < m_atz->count(); ++i)
            if (SortimAtzimets(m_atz->itemText(i), m_veids)) r.push_back(m_atz->itemData(i));
    } else if (n >= 2) {
        r.push_back(m_redz->itemData(n));
    }
    return r;
}

std::vector<int> SortimIzvele::Atslegas() const {
    std::vector<int> r;
    for (const QVariant& v : Vertibas())
        r.push_back(v.toInt());
    return r;
}

QStringList SortimIzvele::Teksti() const {
    QStringList r;
    for (const QVariant& v : Vertibas())
        r << v.toString();
    return r;
}
