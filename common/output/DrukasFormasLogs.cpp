/*
 * Gives the never-shown window the caption as the print-form base has translated it.
 */
#include "common/output/DrukasFormasLogs.h"

TDrukasFormasLogs::TDrukasFormasLogs(QWidget* owner, const QString& name, const QString& caption)
    : ui::Form(owner, name), TDrukasForma(nullptr, name, caption) {
    setWindowTitle(TDrukasForma::FormasVirsraksts());
}
