"""The four pieces. Each module's compose() returns its Song."""
