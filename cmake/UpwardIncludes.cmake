# The sources that still include from a layer above their own, by reason. Each entry is a fault to mend, not a place
# to add to: a new upward include fails to compile, and the way out is an event, an injected callback, or moving the
# code or the type to the layer where it belongs (docs/architecture.md).

