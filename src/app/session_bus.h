#pragma once

namespace soramina {

// Before the viewer's application object: the viewer starts no message bus of its own. Where
// the session has a bus (its address, or the bus socket in the session's runtime directory),
// the accessibility bridge uses it; elsewhere the bus is marked absent, so that no bus is
// launched for the viewer and left running after it.
void UseOnlyTheSessionBus();

} // namespace soramina
