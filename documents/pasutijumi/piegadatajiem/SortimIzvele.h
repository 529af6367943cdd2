#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QComboBox;
class QTimer;
class QWidget;

// A choice box of the ordering windows for the shared assortment selection dialog: entry 0 all,
// entry 1 the marked ones, then one value each. The dialog marks entries in their text
// ("name<blanks>|key|X" for keys, "value<blanks>|X" for texts); that form lives in a hidden twin,
// so the visible box shows plain names and keys never come from text a name could hold.
class SortimIzvele {
public:
    SortimIzvele(QComboBox* redzamais, int veids);

    void Notirit(const QString& visi, const QString& atlasitie);
    // A value entry: its shown name and its key (kind 1) or text (kind 2).
    void Pievienot(const QString& vards, const QVariant& vertiba);
    // Runs the dialog (the timer, when given, stands still meanwhile) and takes over its choice.
    void Atlasit(QWidget* ipasnieks, QTimer* taimeris = nullptr);
    // Unless the marked entry is chosen, every mark comes off.
    void NonemtAtzimes();
    // The chosen values: none for "all" or nothing marked, the marked ones, or the one chosen.
    std::vector<QVariant> Vertibas() const;
    std::vector<int> Atslegas() const;
    QStringList Teksti() const;

    QComboBox* Redzamais() const { return m_redz; }

private:
    QComboBox* m_redz;
    QComboBox* m_atz;
    int m_veids;
};
