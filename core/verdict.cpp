/*
 * Builds result-box lines that carry no colour.
 */
#include "core/verdict.h"

// The colour is left unset, so the box keeps its current colour.
VerdictLine plainLine(const QString& text) { return {text, {}, {}, {}}; }

VerdictLine nameLine(const QString& before, const QString& name, const QString& after)
{
    return {before, name, after, {}};
}
