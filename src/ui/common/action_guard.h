#pragma once

// Every slot that user input reaches (menu items, toolbar buttons, tray clicks, dialog buttons)
// runs through this guard, as the main timer's tick runs through its own: whatever the action
// throws becomes one line of the error convention in the sink (the main window's first status
// panel), and the program goes on. Nothing thrown ever reaches Qt's event loop, which would
// end the program.

#include "core/failure.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace nuvar {

// Reports the failure with "in " + action + " " as its location text, the shape of the
// convention's other location texts; a sink that fails itself falls back to stderr.
void reportActionFailure(FailureSink& sink, std::string_view action, const Failure& failure) noexcept;

// Runs one user action. Returns whether it ran to its end.
template <class Action> bool runAction(FailureSink& sink, std::string_view action, Action&& body) noexcept {
    try {
        std::forward<Action>(body)();
        return true;
    } catch (const std::exception& error) {
        reportActionFailure(sink, action, failureOf(error));
    } catch (...) {
        reportActionFailure(sink, action, FailureError(ErrorNumber::InvalidProcedureCall).failure());
    }
    return false;
}

// The action as a slot for QObject::connect (signal arguments are dropped); the sink must
// outlive the connection.
template <class Action> auto guarded(FailureSink& sink, std::string action, Action body) {
    return [&sink, action = std::move(action), body = std::move(body)]() mutable {
        runAction(sink, action, body);
    };
}

} // namespace nuvar
